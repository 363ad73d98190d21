/*
 * Carries objects by their distance along a path rather than by their position. OnHandleInteractee
 * parents an object to the belt and moves it onto the path; when that move ends, the object enters
 * conveyorItems, the list IUpdate advances each frame and ToJSON saves. The band's marks and
 * rollers take the same step as the riders, so the look and the motion agree. Losing a child takes
 * it off the list, and an end-stop belt drops riders at the path's far end.
 */
#include "props/mechanics/IOConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "engine/core/BezierPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IOWrapper.h"

namespace Game::inline Props {

void IOConveyorBelt::Init() {
  id = Core::ID::CONVEYORBELT;
  if (!path) path = gameObject()->GetComponentInChildren<engine::BezierPath>();
  if (!path) engine::Log::Warning(GetName() + ": a conveyor belt without a path carries nothing");
  if (!content) content = transform();
  // Cleared first, so a repeated set-up does not add a second set. Four marks on a path of length
  // 8 start at 0, 2, 4 and 6.
  markDistances_.clear();
  const float length = path ? path->length() : 0;
  for (size_t i = 0; i < beltMarks.size(); ++i)
    markDistances_.push_back(length * static_cast<float>(i) / static_cast<float>(beltMarks.size()));
  // A zero step puts the marks on the path without advancing them.
  MoveTheBand(0);
}

void IOConveyorBelt::MoveTheBand(float step) {
  const float length = path ? path->length() : 0;
  if (length > 0) {
    for (size_t i = 0; i < beltMarks.size() && i < markDistances_.size(); ++i) {
      engine::Transform* mark = beltMarks[i].get();
      if (!mark) continue;
      float& d = markDistances_[i];
      // fmod keeps the sign of its first operand, hence the correction after it: on a length of 8,
      // a mark at 0.1 with a step of 0.3 gives -0.2, which becomes 7.8.
      d = std::fmod(d - step, length);
      if (d < 0) d += length;
      const engine::Vector3 at = path->GetPointAtDistance(d, engine::EndOfPath::Loop);
      mark->SetPosition({at.x + beltMarkOffset.x, at.y + beltMarkOffset.y, mark->position().z});
    }
  }
  // A radius of 0 would divide by zero below, so such a belt leaves its rollers still.
  if (rollerRadius <= 0 || rollers.empty()) return;
  // A band moving toward the path's start turns the rollers anticlockwise.
  constexpr float kDegreesPerRadian = 57.29578f;
  // Arc length over radius gives radians: a step of 0.15 on a radius of 0.15 turns the rollers by
  // about 57.3 degrees. The remainder by 360 keeps the angle from growing without end.
  rollerAngle_ = std::fmod(rollerAngle_ + step / rollerRadius * kDegreesPerRadian, 360.0f);
  for (auto& r : rollers)
    if (engine::Transform* t = r.get()) t->SetLocalEulerAngles({0, 0, rollerAngle_});
}

bool IOConveyorBelt::IsRiding(const Core::IObject* o) const {
  return std::any_of(conveyorItems.begin(), conveyorItems.end(), [o](const ConveyorItem& c) { return c.item.get() == o; });
}

// Refuses null, a belt without a path, and a character unless handleCharacter is set. Otherwise
// the object boards at the path point closest to where it is, and true is returned before the move
// has finished.
bool IOConveyorBelt::OnHandleInteractee(Core::IObject* o) {
  // Riders restored before the belt's own set-up still find the path.
  if (!path) path = gameObject()->GetComponentInChildren<engine::BezierPath>();
  if (!content) content = transform();
  if (!o || !path) return false;
  if (o->id == Core::ID::CHARACTER && !handleCharacter) return false;
  const engine::EndOfPath end = repeatPathOnEnd ? engine::EndOfPath::Loop : engine::EndOfPath::Stop;
  const float d = path->GetClosestDistanceAlongPath(o->Position());
  const engine::Vector3 at = path->GetPointAtDistance(d, end);
  engine::Vector3 target = o->PositionAfterSettingBottom(at.y);
  target.z = content->position().z;
  // The height of the object's position above the path when its bottom rests on it; IUpdate adds
  // it back each frame, so tall and short riders both stand on the belt.
  const float yOffset = target.y - at.y;
  o->SetParent(this, content.get());
  // It rides once it has reached the path.
  Core::LerpFunction lf = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kBoardStep);
  engine::Ref<IOConveyorBelt> self = this;
  lf.OnFinish = [self, d, yOffset](Core::IObject* rider) {
    IOConveyorBelt* belt = self.get();
    // Things may have changed during the move: the belt or the rider may be gone, the rider may
    // have another parent, or it may already be listed. A second entry would move it twice a
    // frame.
    if (!belt || !rider || rider->Parent() != belt || belt->IsRiding(rider)) return;
    belt->conveyorItems.push_back({rider, yOffset, d});
  };
  o->MoveTo(target, std::move(lf));
  return true;
}

// An object still moving onto the path has no entry to erase; the parent check at the end of its
// move keeps it from being added later.
void IOConveyorBelt::OnChildRemoved(Core::IEntity* child) {
  auto* o = dynamic_cast<Core::IObject*>(child);
  if (!o) return;
  std::erase_if(conveyorItems, [o](const ConveyorItem& c) { return c.item.get() == o; });
}

void IOConveyorBelt::IUpdate() {
  IObject::IUpdate();
  if (!path) return;
  const float length = path->length();
  const float step = beltMoveSpeed * engine::Time::deltaTime();
  MoveTheBand(step);
  // Riders that reach the end leave after the walk, so every rider moves
  // each frame and the list never changes under the loop.
  std::vector<engine::Ref<Core::IObject>> fallers;
  // Entries whose object is gone are dropped first, because the loop below uses each item without
  // a null test.
  std::erase_if(conveyorItems, [](const ConveyorItem& c) { return !c.item; });
  for (ConveyorItem& c : conveyorItems) {
    c.initialDistance -= step;
    const engine::EndOfPath end = repeatPathOnEnd ? engine::EndOfPath::Loop : engine::EndOfPath::Stop;
    const engine::Vector3 at = path->GetPointAtDistance(c.initialDistance, end);
    const engine::Vector3 p = c.item->Position();
    c.item->SetPosition({at.x, at.y + c.yOffset, p.z});
    // Measured from the far end, which riders approach when beltMoveSpeed is negative: on a path
    // of length 5 they fall off once past 4.75.
    if (!repeatPathOnEnd && std::fabs(length - c.initialDistance) < kFallOffDistance) fallers.push_back(c.item);
  }
  for (auto& f : fallers)
    if (Core::IObject* o = f.get()) FallOff(o);
}

// Down to the floor of the furniture holding the belt (or the belt's own), just in front.
void IOConveyorBelt::FallOff(Core::IObject* o) {
  o->SetParent(nullptr, nullptr);
  engine::Transform* up = transform()->parent();
  Core::IObject* wrapper = up ? up->gameObject()->GetComponentInParent<IOWrapper>() : nullptr;
  const float bottom = wrapper ? wrapper->Bottom() : Bottom();
  o->DropTo(bottom, Position().z - 0.1f);
}

nlohmann::json IOConveyorBelt::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  for (const ConveyorItem& c : conveyorItems) {
    Core::IObject* o = c.item.get();
    // Adults keep their state in the character files.
    if (!o || o->id == Core::ID::CHARACTER) continue;
    nlohmann::json r = o->ToJSON(nlohmann::json());
    if (!r.is_object()) continue;
    // Written after the rider's own record is made, so this value replaces any "localPos" already
    // in it.
    r["localPos"] = o->transform()->localPosition();
    children.push_back(std::move(r));
  }
  Core::ChildRecords::AppendKept(this, children);
  node["children"] = std::move(children);
  return node;
}

// Each restored rider boards through OnHandleInteractee like a dropped one, so it joins
// conveyorItems when its move ends, not here. A record that yields no object is handed to
// ChildRecords::Keep, the counterpart of AppendKept in ToJSON.
void IOConveyorBelt::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
  Core::InteractiveSystem* room = ISystem();
  if (!room) return;
  for (const nlohmann::json& r : node["children"]) {
    if (!r.is_object()) continue;
    Core::IObject* o = room->GenerateIObject(r);
    if (!o) {
      Core::ChildRecords::Keep(this, r);
      continue;
    }
    o->SetParent(nullptr, nullptr);
    OnHandleInteractee(o);
    o->FromJSON(r);
  }
}

void IOConveyorBelt::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("content", content);
  f.ref("path", path);
  f("beltMoveSpeed", beltMoveSpeed);
  f("repeatPathOnEnd", repeatPathOnEnd);
  f("handleCharacter", handleCharacter);
  f.refs("beltMarks", beltMarks);
  f("beltMarkOffset", beltMarkOffset);
  f.refs("rollers", rollers);
  f("rollerRadius", rollerRadius);
}

}  // namespace Game::Props
