/*
 * Routes a pet's wearables to four slot handlers and joins their records into one. FromJSON hands
 * each slot its own part and sets the remaining keys aside, UpdateHandlers runs the slots' set-up
 * with the pet as owner, and ToJSON gathers the slots and the kept keys again. Apply chooses a
 * slot by the item's id or class.
 */
#include "characters/wearables/wear/PetWearablesData.h"

#include "core/ID.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"
#include "characters/wearables/wear/EyeWear.h"
#include "characters/wearables/wear/HeadWear.h"
#include "characters/wearables/wear/PetBodyWear.h"
#include "characters/wearables/wear/PetFootWear.h"

namespace Game::inline Characters {

void PetWearablesData::UpdateHandlers(PaletteObject* pet) {
  headWearHandler.Init(pet);
  eyeWearHandler.Init(pet);
  bodyWearHandler.Init(pet);
  footWearHandler.Init(pet);
  initialized = true;
}

nlohmann::json PetWearablesData::ToJSON() {
  // Starting from the kept keys cannot disturb the slots: FromJSON filters the four slot names out
  // of them.
  nlohmann::json node = kept_;
  node["headWear"] = headWearHandler.ToJSON();
  node["eyeWear"] = eyeWearHandler.ToJSON();
  node["bodyWear"] = bodyWearHandler.ToJSON();
  node["Shoes"] = footWearHandler.ToJSON();
  return node;
}

void PetWearablesData::FromJSON(const nlohmann::json& record) {
  // Null is accepted silently and changes nothing; other non-objects also change nothing but are
  // logged.
  if (record.is_null()) return;
  if (!record.is_object()) {
    engine::Log::Warning("Pet wear record is not an object; the pet keeps what it wears");
    return;
  }
  // The kept keys are replaced, not merged, so those of an earlier record are dropped. From a
  // record with "headWear" and "neckWear", only "neckWear" lands here.
  kept_ = nlohmann::json::object();
  for (auto it = record.begin(); it != record.end(); ++it)
    if (it.key() != "headWear" && it.key() != "eyeWear" && it.key() != "bodyWear" && it.key() != "Shoes")
      kept_[it.key()] = it.value();
  // A slot whose key is absent is not called.
  if (auto it = record.find("headWear"); it != record.end()) headWearHandler.FromJSON<HeadWear>(*it);
  if (auto it = record.find("eyeWear"); it != record.end()) eyeWearHandler.FromJSON(*it);
  if (auto it = record.find("bodyWear"); it != record.end()) bodyWearHandler.Load(*it);
  if (auto it = record.find("Shoes"); it != record.end()) footWearHandler.FromJSON<PetFootWear>(*it);
}

bool PetWearablesData::Apply(Core::IObject* item, PetType pet) {
  auto* simple = dynamic_cast<IOSimple*>(item);
  if (!simple) return false;
  // Hats and glasses are recognised by id, outfits and shoes by class, so the id tests must name
  // only items that those two slots can take.
  if (item->id == Core::ID::HEAD_WEAR) return headWearHandler.Apply(simple);
  if (item->id == Core::ID::EYE_WEAR) return eyeWearHandler.Apply(simple);
  if (auto* outfit = dynamic_cast<PetBodyWear*>(item)) {
    // Only the top of a pile goes on; a dog's shirt does not fit a cat.
    if (outfit->IsChildStackPresent() || outfit->petType != pet) return false;
    return bodyWearHandler.Apply(outfit, true);
  }
  if (auto* shoes = dynamic_cast<PetFootWear*>(item)) return footWearHandler.Apply(shoes, false);
  return false;
}

void PetWearablesData::OnRemoveExternally(Core::IEntity* child) {
  auto* simple = dynamic_cast<IOSimple*>(child);
  if (!simple) return;
  // Other items, outfits and shoes included, fall through without changing a slot.
  if (child->id == Core::ID::HEAD_WEAR) headWearHandler.OnRemoveExternally(simple);
  else if (child->id == Core::ID::EYE_WEAR) eyeWearHandler.OnRemoveExternally(simple);
}

void PetWearablesData::SerializeFields(engine::Fields& f) {
  f.object("headWearHandler", [&](engine::Fields& g) { headWearHandler.SerializeFields(g); });
  f.object("eyeWearHandler", [&](engine::Fields& g) { eyeWearHandler.SerializeFields(g); });
  f.object("bodyWearHandler", [&](engine::Fields& g) { bodyWearHandler.SerializeFields(g); });
  f.object("footWearHandler", [&](engine::Fields& g) { footWearHandler.SerializeFields(g); });
}

}  // namespace Game::Characters
