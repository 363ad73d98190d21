/*
 * Hangs one object on a fixture and carries it through save and load. A dropped object is
 * parented, moved to the hang point and remembered in `child`, which also marks the fixture as
 * occupied until OnChildRemoved clears it. Loading makes the object anew from its record and
 * places it directly, while subclasses steer the steps through the virtual hooks.
 */
#include "props/WearHanger.h"

#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Props {

bool WearHanger::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || child || !Accepts(interactee)) return false;
  interactee->SetParent(this, transform());
  OnHang(interactee);
  engine::Vector3 target = hangPoint;
  if (TopAligned()) {
    // The top is set in world space and only the resulting height is brought back. With an
    // unscaled, unrotated hanger at y 10 and a hang point at y 3, the top goes to 13; if that puts
    // the object at 12, the local target is 2.
    const float worldTop = transform()->TransformPoint(hangPoint).y;
    const engine::Vector3 world = interactee->PositionAfterSettingTop(worldTop);
    target.y = transform()->InverseTransformPoint(world).y;
  }
  interactee->MoveTo(target, std::nullopt, true);
  child = interactee;
  return true;
}

void WearHanger::OnChildRemoved(Core::IEntity* removed) {
  Core::IObject* held = child.get();
  // Removal of anything but the held object is ignored, and OnTaken runs while `child` is still
  // set.
  if (!held || removed != held) return;
  OnTaken(held);
  child = nullptr;
}

nlohmann::json WearHanger::ToJSON(nlohmann::json node) {
  Core::IObject* held = child.get();
  // A record that could not be turned into an object at load is written back here, so saving does
  // not lose it.
  const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, "child", held);
  if (!held && !kept) return RecordsWhenEmpty() ? nlohmann::json{{"name", GetName()}} : node;
  nlohmann::json record = nlohmann::json::object();
  if (NamesItsRecord()) record["name"] = GetName();
  record["child"] = held ? held->ToJSON(nlohmann::json()) : *kept;
  return record;
}

void WearHanger::FromJSON(const nlohmann::json& node) {
  if (!node.is_object() || !node.contains("child") || !node["child"].is_object()) return;
  const nlohmann::json& entry = node["child"];
  Core::InteractiveSystem* room = ISystem();
  Core::IObject* made = room ? room->GenerateIObject(entry) : nullptr;
  if (!made) {
    // One no catalogue knows is kept for the save (logged there).
    if (room) Core::ChildRecords::Keep(this, entry, "child");
    else engine::Log::Warning("Hanger " + GetName() + ": its saved child could not be made again; it stays empty");
    return;
  }
  // Whichever step runs second has the last word on anything both set, such as the position.
  if (RestoresObjectFirst()) {
    made->FromJSON(entry);
    HandleEntityOnSceneLoad(made, entry);
  } else {
    HandleEntityOnSceneLoad(made, entry);
    made->FromJSON(entry);
  }
}

bool WearHanger::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  interactee->SetParent(this, transform());
  OnHang(interactee);
  engine::Vector3 local = hangPoint;
  try {
    // A local position wins over a world one. If reading throws, `local` still holds the hang
    // point.
    if (node.contains("localPos")) local = node["localPos"].get<engine::Vector3>();
    else if (node.contains("pos")) local = transform()->InverseTransformPoint(node["pos"].get<engine::Vector3>());
  } catch (const std::exception& e) {
    engine::Log::Warning("Hanger " + GetName() + ": unreadable position of its child, hung at the hang point (" +
                         e.what() + ")");
  }
  interactee->SetLocalPosition(local);
  child = interactee;
  OnPlaced(interactee);
  return true;
}

void WearHanger::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f("hangPoint", hangPoint);
}

}  // namespace Game::Props
