/*
 * Wears a pet's hat and glasses through two slots and carries the other keys of its record along.
 * FromJSON splits a record between the slots and kept_, and ToJSON joins them again. Released and
 * removed items are routed by id, after a cast to IOSimple that turns away null and other types.
 */
#include "wearables/wear/PetWearablesData.h"

#include "core/ID.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"
#include "wearables/wear/EyeWear.h"
#include "wearables/wear/HeadWear.h"

namespace Game {

void PetWearablesData::UpdateHandlers(PaletteObject* pet) {
  headWearHandler.Init(pet);
  eyeWearHandler.Init(pet);
  initialized = true;
}

nlohmann::json PetWearablesData::ToJSON() {
  // With {"neckWear": X} kept, the result holds neckWear X, both slots' records, an empty bodyWear
  // object and Shoes {"guid": "none"}.
  nlohmann::json node = kept_;
  node["headWear"] = headWearHandler.ToJSON();
  node["eyeWear"] = eyeWearHandler.ToJSON();
  if (!node.contains("bodyWear")) node["bodyWear"] = nlohmann::json::object();
  if (!node.contains("Shoes")) node["Shoes"] = {{"guid", "none"}};
  return node;
}

void PetWearablesData::FromJSON(const nlohmann::json& record) {
  // Null counts as no record: the slots and kept_ stay as they are, without a warning.
  if (record.is_null()) return;
  if (!record.is_object()) {
    engine::Log::Warning("Pet wear record is not an object; the pet keeps what it wears");
    return;
  }
  // Rebuilt from empty, so keys of an earlier record do not linger. The two slot keys are left out
  // because ToJSON writes them from the slots themselves.
  kept_ = nlohmann::json::object();
  for (auto it = record.begin(); it != record.end(); ++it)
    if (it.key() != "headWear" && it.key() != "eyeWear") kept_[it.key()] = it.value();
  // An absent key leaves its slot unchanged.
  if (auto it = record.find("headWear"); it != record.end()) headWearHandler.FromJSON<HeadWear>(*it);
  if (auto it = record.find("eyeWear"); it != record.end()) eyeWearHandler.FromJSON(*it);
}

bool PetWearablesData::Apply(Core::IObject* item) {
  auto* simple = dynamic_cast<IOSimple*>(item);
  if (!simple) return false;
  if (item->id == Core::ID::HEAD_WEAR) return headWearHandler.Apply(simple);
  if (item->id == Core::ID::EYE_WEAR) return eyeWearHandler.Apply(simple);
  return false;
}

void PetWearablesData::OnRemoveExternally(Core::IEntity* child) {
  auto* simple = dynamic_cast<IOSimple*>(child);
  if (!simple) return;
  if (child->id == Core::ID::HEAD_WEAR) headWearHandler.OnRemoveExternally(simple);
  else if (child->id == Core::ID::EYE_WEAR) eyeWearHandler.OnRemoveExternally(simple);
}

void PetWearablesData::SerializeFields(engine::Fields& f) {
  f.object("headWearHandler", [&](engine::Fields& g) { headWearHandler.SerializeFields(g); });
  f.object("eyeWearHandler", [&](engine::Fields& g) { eyeWearHandler.SerializeFields(g); });
}

}  // namespace Game
