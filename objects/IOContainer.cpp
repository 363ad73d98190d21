/*
 * Takes objects let go over a container, shrinks them where needed, moves them to its slot and
 * gives them back their full size when they leave. A drop goes through OnHandleInteractee, which
 * asks FitScale for the size, starts the scaling and the move, parents the object to the slot and
 * lists it in child; OnChildRemoved takes it off the list again. Saving covers the listed objects
 * that still hang directly on the slot. HandleEntityOnSceneLoad puts a saved object back with its
 * position and scale set at once, without a move.
 */
#include "objects/IOContainer.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IOSimpleAdvanced.h"

namespace Game::inline Objects {

engine::Transform* IOContainer::Slot() const {
  engine::Transform* s = slot.get();
  return s ? s : transform();
}

void IOContainer::Init() {
  // Only the slot: a container is not set up like a plain movable object.
  if (!slot) slot = transform();
}

// The limit is tested first, then the worse of the two ratios sets the scale. Width 4, height 2
// and matchPercentage 1.5 allow up to 6 x 3: an object of 5 x 1 has ratio 1.25 and gets 1 / 1.25 -
// 0.125 = 0.675. With matchPercentage at 1 whatever passes the limit has a ratio of at most 1, so
// it keeps its size.
float IOContainer::FitScale(float w, float h) {
  const float width = Width(), height = Height();
  if (width <= 0 || height <= 0) return 0;
  if (width * matchPercentage < w || height * matchPercentage < h) return 0;
  const float ratio = std::max(w / width, h / height);
  return ratio > 1.0f ? 1.0f / ratio - kFitMargin : 1.0f;
}

bool IOContainer::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  // Objects of this type can opt out of being held through isHandleByTable.
  if (auto* advanced = dynamic_cast<IOSimpleAdvanced*>(interactee); advanced && !advanced->isHandleByTable)
    return false;
  engine::Collider2D* shape = interactee->InteracteeCollider();
  if (!shape) return false;
  const engine::Bounds b = shape->bounds();
  const float scale = FitScale(b.size().x, b.size().y);
  // Besides "does not fit", this catches a ratio of 8 or more, where 1 / ratio - kFitMargin is
  // zero or negative.
  if (scale <= 0) return false;
  // Tested at the object's present size, before any shrinking. With boundaryOffset 0.6 it may
  // stick out 0.6 at each side and 0.42 below; the top edge is not tested.
  if (interactee->Left() < Left() - boundaryOffset || interactee->Right() > Right() + boundaryOffset ||
      interactee->Bottom() < Bottom() - kBottomOffsetShare * boundaryOffset)
    return false;

  engine::Transform* s = Slot();
  const engine::Vector3 slotAt = s->position();
  // The scaling has only been chosen, not applied, so the target is worked out for the final
  // scale; otherwise the object would end off the slot's height once it had shrunk.
  engine::Vector3 target = interactee->PositionAfterSettingBottom(slotAt.y, scale);
  target.z = slotAt.z;
  // Only x is taken, so the height worked out above stays. When both sides stick out, the left
  // edge decides.
  if (interactee->Left() < Left()) target.x = interactee->PositionAfterSettingLeft(Left(), scale).x;
  else if (interactee->Right() > Right()) target.x = interactee->PositionAfterSettingRight(Right(), scale).x;

  interactee->SetLocalScaleLerped({scale, scale, scale});
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, kPlaceStep);
  // The move may end after the container is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  engine::Ref<IOContainer> self(this);
  curve.OnFinish = [self](Core::IObject* placed) {
    if (IOContainer* c = self.get()) c->OnObjectPlaced(placed);
  };
  interactee->MoveTo(target, curve, false);
  interactee->SetParent(this, s);
  // Listed when the move starts, not when it ends, so a save made in between already includes the
  // object.
  child.emplace_back(interactee);
  return true;
}

void IOContainer::OnChildRemoved(Core::IEntity* removed) {
  auto* o = dynamic_cast<Core::IObject*>(removed);
  if (!o) return;
  // Empty entries are dropped in the same pass.
  std::erase_if(child, [o](const engine::Ref<Core::IObject>& r) { return !r || r.get() == o; });
  // FitScale gives absolute scales with 1 as the full size, so going back to 1 undoes any
  // shrinking.
  o->SetLocalScaleLerped(VECTORONE);
  o->SetLocalRotationLerped(engine::Quaternion::identity());
}

Core::IObject* IOContainer::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // A fixed container cannot be picked up, so it declines the touch.
  if (isStatic) return nullptr;
  // The finger is on something held: that is what it wants.
  for (auto& r : child)
    if (Core::IObject* o = r.get(); o && o->IsOverlapPoint(worldPoint)) return nullptr;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

void IOContainer::PlayGroundHitSound() {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(dropSound, 1.0f);
}

// --- record -------------------------------------------------------------------------

nlohmann::json IOContainer::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  engine::Transform* s = Slot();
  // A held object may be a container too, and its ToJSON runs inside this one; the limit keeps
  // that recursion bounded.
  if (Core::ChildRecords::NestingOf(s) >= Core::ChildRecords::kMaxNesting) {
    engine::Log::Warning(GetName() + ": held objects nested too deep are not written");
  } else {
    for (auto& r : child) {
      Core::IObject* o = r.get();
      // Skips empty entries, the container itself, which would recurse without end, and objects
      // that have since been parented elsewhere.
      if (!o || o->gameObject() == gameObject() || o->transform()->parent() != s) continue;
      nlohmann::json record = o->ToJSON(nullptr);
      if (!record.is_object() || record.empty()) continue;
      // HandleEntityOnSceneLoad reads this key; without it a shrunk object would come back at
      // scale 1.
      record["scale"] = o->LocalScale();
      children.push_back(std::move(record));
    }
  }
  // Outside the nesting test, so this step runs even when the held objects were skipped.
  Core::ChildRecords::AppendKept(this, children);
  node["children"] = std::move(children);
  return node;
}

void IOContainer::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool IOContainer::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  engine::Transform* s = Slot();
  // Parented first, because the local position and scale set below are relative to the slot.
  interactee->SetParent(this, s);
  engine::Vector3 local = interactee->LocalPosition();
  if (node.is_object()) {
    try {
      // "localPos" wins when both are present; "pos" is a world position and has to be converted
      // into the slot's space. With neither, the object stays where it is under the slot.
      if (auto it = node.find("localPos"); it != node.end() && it->is_array())
        local = it->get<engine::Vector3>();
      else if (auto p = node.find("pos"); p != node.end() && p->is_array())
        local = s->InverseTransformPoint(p->get<engine::Vector3>());
    } catch (const std::exception&) {
      engine::Log::Warning(interactee->GetName() + ": unreadable position in its container's record");
    }
  }
  interactee->SetLocalPosition(local);
  engine::Vector3 scale = VECTORONE;
  if (node.is_object())
    if (auto it = node.find("scale"); it != node.end() && it->is_array()) {
      try {
        scale = it->get<engine::Vector3>();
      } catch (const std::exception&) {
        engine::Log::Warning(interactee->GetName() + ": unreadable \"scale\" in its container's record");
      }
    }
  // A scale of zero or no number would hide the object for good.
  auto usable = [](float v) { return std::fabs(v) > 1e-3f && std::fabs(v) < 1e3f; };
  // Each axis must lie between 0.001 and 1000 in size. Negative values pass, so a mirrored object
  // stays mirrored; NaN fails both comparisons and ends at 1.
  if (!usable(scale.x) || !usable(scale.y) || !usable(scale.z)) {
    engine::Log::Warning(interactee->GetName() + ": saved scale out of range; restored at 1");
    scale = VECTORONE;
  }
  interactee->SetLocalScale(scale);
  // Read after the parent, position and scale are set, so it holds the final world position.
  interactee->ModifiedPlacedPosition = interactee->Position();
  child.emplace_back(interactee);
  return true;
}

void IOContainer::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  // A plain container has no kind of its own: the template gives it one.
  f("id", id);
  f.ref("slot", slot);
  f("matchPercentage", matchPercentage);
  f("boundaryOffset", boundaryOffset);
}

}  // namespace Game::Objects
