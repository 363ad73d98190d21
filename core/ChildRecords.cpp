#include "core/ChildRecords.h"

#include <string>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"

namespace Core {

namespace {
bool ReadVector(const nlohmann::json& node, const char* key, engine::Vector3& out) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return false;
  try {
    out = it->get<engine::Vector3>();
    return true;
  } catch (const std::exception&) {
    engine::Log::Warning(std::string("Unreadable \"") + key + "\" in a child record");
    return false;
  }
}
}  // namespace

bool ChildRecords::IsSavedElsewhere(int kind) {
  return kind == ID::CHARACTER || kind == ID::BABY_CHARACTER || kind == ID::NEW_BORN_BABY_CHARACTER ||
         kind == ID::PETCHARACTER;
}

int ChildRecords::NestingOf(const engine::Transform* t) {
  int n = 0;
  for (; t; t = t->parent())
    if (t->gameObject()->GetComponent<IObject>()) ++n;
  return n;
}

namespace {
// False (logged) when records under `holder` would nest too deep.
bool WithinNesting(const engine::Transform* holder, const char* what) {
  if (!holder || ChildRecords::NestingOf(holder) < ChildRecords::kMaxNesting) return true;
  engine::Log::Warning(holder->gameObject()->GetName() + ": child records nested deeper than " +
                       std::to_string(ChildRecords::kMaxNesting) + " levels are not " + what);
  return false;
}
}  // namespace

nlohmann::json ChildRecords::Write(const engine::Transform* parent) {
  nlohmann::json children = nlohmann::json::array();
  if (!parent || !WithinNesting(parent, "written")) return children;
  for (engine::Transform* child : parent->children()) {
    auto* o = child->gameObject()->GetComponent<IObject>();
    if (!o || !o->isActiveAndEnabled() || IsSavedElsewhere(o->id)) continue;
    nlohmann::json record = o->ToJSON(nullptr);
    if (record.is_null() || record.empty()) continue;
    children.push_back(std::move(record));
  }
  return children;
}

namespace {
InteractiveSystem* RoomToRestoreInto(IEntity* holder) {
  InteractiveSystem* room = holder->ISystem();
  if (!room) engine::Log::Warning(holder->GetName() + ": no room to restore its children into");
  return room;
}
}  // namespace

IObject* ChildRecords::RestoreOne(IEntity* holder, const nlohmann::json& record) {
  if (holder && !WithinNesting(holder->transform(), "restored")) return nullptr;
  InteractiveSystem* room = holder ? RoomToRestoreInto(holder) : nullptr;
  IObject* o = room && record.is_object() ? room->GenerateIObject(record) : nullptr;
  if (!o) return nullptr;
  holder->HandleEntityOnSceneLoad(o, record);
  o->FromJSON(record);
  return o;
}

void ChildRecords::Restore(IEntity* holder, const nlohmann::json& list) {
  if (!holder || !list.is_array() || !WithinNesting(holder->transform(), "restored")) return;
  if (InteractiveSystem* room = RoomToRestoreInto(holder)) room->pendingChildRecords.Add(holder, list);
}

void ChildRecords::Attach(IEntity* holder, IObject* interactee, const nlohmann::json& node) {
  interactee->SetParent(holder, nullptr);
  engine::Vector3 local = interactee->LocalPosition();
  engine::Vector3 world;
  if (node.is_object()) {
    if (!ReadVector(node, "localPos", local) && ReadVector(node, "pos", world))
      local = holder->transform()->InverseTransformPoint(world);
  }
  interactee->SetLocalPosition(local);
  interactee->ModifiedPlacedPosition = interactee->Position();
}

}  // namespace Core
