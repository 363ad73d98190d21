/*
 * Gives the pieces of a character a shared way to join its room and to save and restore what they
 * hold. PartsToJSON and ApplyPartRecords are a pair keyed by object name, as WithChildRecord and
 * RestoreChild are a pair around the "child" entry. A part has to be bound with ReInitialize
 * before it restores a child, since the new object is made by the room.
 */
#include "characters/CharacterPart.h"

#include "core/ChildRecords.h"

#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Characters {

// A null owner unbinds the part and takes it out of its room.
void CharacterPart::ReInitialize(PaletteObject* owner) {
  character = owner;
  SetISystem(owner ? owner->HeldSystem() : nullptr);
}

// Records are keyed by object name, so names must differ within a character: a later part of the
// same name overwrites the earlier record. When no part writes anything the result is an empty
// object, which ApplyPartRecords treats as no records.
nlohmann::json CharacterPart::PartsToJSON(const std::vector<engine::Ref<CharacterPart>>& parts) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& ref : parts) {
    CharacterPart* part = ref.get();
    if (!part) continue;
    nlohmann::json record = part->ToJSON(nullptr);
    if (!record.is_null()) out[part->GetName()] = std::move(record);
  }
  return out;
}

void CharacterPart::ApplyPartRecords(const std::vector<engine::Ref<CharacterPart>>& parts,
                                     const nlohmann::json& partsData, PaletteObject* owner) {
  const bool hasRecords = partsData.is_object() && !partsData.empty();
  for (const auto& ref : parts) {
    CharacterPart* part = ref.get();
    if (!part) continue;
    // Done even without records, and before FromJSON, because RestoreChild needs the room.
    part->ReInitialize(owner);
    if (!hasRecords) continue;
    auto it = partsData.find(part->GetName());
    part->FromJSON(it == partsData.end() ? nlohmann::json() : *it);
  }
}

nlohmann::json CharacterPart::WithChildRecord(nlohmann::json node, Core::IObject* held) {
  // Written first, so the record of an object really held replaces it further down.
  if (const nlohmann::json* kept = Core::ChildRecords::KeptOne(this, "child", held)) {
    if (!node.is_object()) node = nlohmann::json::object();
    node["child"] = *kept;
  }
  if (!held) return node;
  nlohmann::json record = held->ToJSON(nullptr);
  if (!record.is_object()) return node;
  // Added on top of the object's own record; RestoreChild reads it back.
  record["localPos"] = held->transform()->localPosition();
  if (!node.is_object()) node = nlohmann::json::object();
  node["child"] = std::move(record);
  return node;
}

Core::IObject* CharacterPart::RestoreChild(const nlohmann::json& record, std::optional<engine::Vector3> scale) {
  Core::InteractiveSystem* room = HeldSystem();
  if (!room) {
    engine::Log::Warning(GetName() + " is in no room; what it held is not restored");
    return nullptr;
  }
  Core::IObject* o = room->GenerateIObject(record);
  if (!o) {
    // Kept as read, so the character's record writes it again.
    Core::ChildRecords::Keep(this, record, "child");
    return nullptr;
  }
  // Placed under the part before the local position is set, as that position is relative to the
  // part. The object reads its own record last, when it is already in place.
  o->transform()->SetParent(transform(), true);
  o->transform()->SetRotation(engine::Quaternion::identity());
  if (scale) o->transform()->SetLocalScale(*scale);
  if (auto lp = record.find("localPos"); lp != record.end()) {
    // A bad position costs only the position: the object stays and still gets its record.
    try {
      o->SetLocalPosition(lp->get<engine::Vector3>());
    } catch (const std::exception& ex) {
      engine::Log::Warning(o->GetName() + ": unreadable \"localPos\" in the record of " + GetName() + " (" +
                           ex.what() + ")");
    }
  }
  o->FromJSON(record);
  return o;
}

// `o` must not be null, since without a floor it is released directly.
void CharacterPart::PutOnFloor(Core::IObject* o) {
  Core::InteractiveSystem* room = ISystem();
  if (Core::IEMainGround* floor = room ? room->mainGround.get() : nullptr) floor->OnHandleInteractee(o);
  else o->OnReleased();
}

void CharacterPart::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.ref("character", character);
}

}  // namespace Game::Characters
