/*
 * Keeps objects where they are pinned and saves them as child records. Both letting an object go
 * and loading a record parent it to the content transform and append it to stickyObjectList, which
 * decides what is saved and in which order. Removing a child takes it off that list again.
 */
#include "props/IOStickyBoard.h"

#include <algorithm>

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Props {

void IOStickyBoard::Init() {
  id = Core::ID::STICKYBOARD;
  isStatic = true;
  // Init has to run before anything is pinned or loaded; objects dropped from the list here would
  // no longer be saved.
  stickyObjectList.clear();
}

engine::Transform* IOStickyBoard::Content() {
  if (!content) content = transform();
  return content.get();
}

bool IOStickyBoard::OnHandleInteractee(Core::IObject* o) {
  if (!o) return false;
  // Read before the object gets its new parent, so the correction starts from where it was let go.
  const engine::Vector3 p = o->Position();
  float ox = 0, oy = 0;
  // With the board's left edge at 2 and the object's at 1.5, ox is -0.5 and the object moves right
  // by 0.5. The left edge is tested first, so an object sticking out on both sides is lined up
  // with the left.
  if (Left() > o->Left()) ox = o->Left() - Left();
  else if (Right() < o->Right()) ox = o->Right() - Right();
  if (Top() < o->Top()) oy = o->Top() - Top();
  else if (Bottom() > o->Bottom()) oy = o->Bottom() - Bottom();
  engine::Transform* c = Content();
  o->SetParent(this, c);
  o->MoveTo({p.x - ox, p.y - oy, c->position().z - 1.0f});
  stickyObjectList.emplace_back(o);
  return true;
}

void IOStickyBoard::OnChildRemoved(Core::IEntity* child) {
  // Clears out references to objects that are gone along with the child.
  std::erase_if(stickyObjectList, [child](const engine::Ref<Core::IObject>& r) { return !r || r.get() == child; });
  Core::IObject::OnChildRemoved(child);
}

nlohmann::json IOStickyBoard::ToJSON(nlohmann::json node) {
  nlohmann::json record = Core::IObject::ToJSON(std::move(node));
  if (!record.is_object()) record = nlohmann::json::object();
  record["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  for (auto& ref : stickyObjectList) {
    Core::IObject* o = ref.get();
    if (!o || o == this) continue;
    nlohmann::json entry = o->ToJSON(nlohmann::json());
    if (entry.is_object()) children.push_back(std::move(entry));
  }
  // Adds the records kept for objects that could not be made, so saving does not lose them.
  Core::ChildRecords::AppendKept(this, children);
  record["children"] = std::move(children);
  return record;
}

void IOStickyBoard::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
  Core::InteractiveSystem* room = ISystem();
  if (!room) return;
  // Pinned through HandleEntityOnSceneLoad; one no catalogue knows is kept.
  for (const nlohmann::json& entry : node["children"])
    if (!Core::ChildRecords::RestoreOne(this, entry))
      engine::Log::Warning("Sticky board " + GetName() + ": a pinned object could not be made again");
}

bool IOStickyBoard::HandleEntityOnSceneLoad(Core::IObject* o, const nlohmann::json& node) {
  if (!o) return false;
  engine::Transform* c = Content();
  o->SetParent(this, c);
  try {
    // "localPos" wins over "pos", which is a world position and has to be converted.
    if (node.contains("localPos")) o->SetLocalPosition(node["localPos"].get<engine::Vector3>());
    else if (node.contains("pos")) o->SetLocalPosition(c->InverseTransformPoint(node["pos"].get<engine::Vector3>()));
  } catch (const std::exception& e) {
    // The object stays pinned even when its position cannot be read.
    engine::Log::Warning("Sticky board " + GetName() + ": unreadable position of a pinned object (" + e.what() + ")");
  }
  stickyObjectList.emplace_back(o);
  return true;
}

void IOStickyBoard::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("content", content);
}

}  // namespace Game::Props
