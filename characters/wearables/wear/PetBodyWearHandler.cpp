/*
 * Dresses a pet in an outfit with a shirt layered over it, building on the clothes slot it derives
 * from. The shirt is held only as a GUID: Load stores it, Init resolves it to an asset and draws
 * its pictures, and ToJSON writes it back. Load by itself shows no shirt, so a restored one
 * appears when Init runs afterwards.
 */
#include "characters/wearables/wear/PetBodyWearHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/platform/Log.h"
#include "characters/wearables/wear/PetBodyWear.h"
#include "characters/wearables/wear/PetShirtWear.h"

namespace Game::inline Characters {

const GarmentSprites* PetBodyWearHandler::PartsOf(const IOSimple* item) const {
  const auto* outfit = dynamic_cast<const PetBodyWear*>(item);
  return outfit ? &outfit->parts : nullptr;
}

IOSimple* PetBodyWearHandler::LoadGarment(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<PetBodyWear>(guid);
}

void PetBodyWearHandler::Init(PaletteObject* owner) {
  ClothesWearHandler::Init(owner);
  if (shirtGuid_.empty() || shirtGuid_ == "none") return;
  auto* shirt = AssetLoader::LoadAssetByGUID<PetShirtWear>(shirtGuid_);
  if (!shirt) {
    // Kept in the record: the shirt may come back with its package.
    engine::Log::Warning("Pet shirt " + shirtGuid_ + " not found; the outfit shows without it");
    return;
  }
  ApplyShirt(shirt);
}

bool PetBodyWearHandler::Apply(IOSimple* garment, bool playVfx) {
  // Reapplying the current outfit or passing null keeps the shirt. A different garment clears the
  // GUID before the base call, whatever that call returns.
  if (garment && garment != current.get()) shirtGuid_.clear();
  return ClothesWearHandler::Apply(garment, playVfx);
}

bool PetBodyWearHandler::ApplyShirt(PetShirtWear* shirt) {
  if (!shirt) return false;
  renderers.Show(shirt->parts, GarmentFit::Pet);
  shirtGuid_ = shirt->PrefabGuid();
  return true;
}

nlohmann::json PetBodyWearHandler::ToJSON() {
  nlohmann::json record = ClothesWearHandler::ToJSON();
  // A shirt over no outfit is still kept.
  if (record.empty()) return shirtGuid_.empty() ? record : nlohmann::json{{"Shirt", shirtGuid_}};
  // With an outfit on, no shirt is written as null, which Load turns back into an empty GUID.
  record["Shirt"] = shirtGuid_.empty() ? nlohmann::json(nullptr) : nlohmann::json(shirtGuid_);
  return record;
}

void PetBodyWearHandler::Load(const nlohmann::json& record) {
  // A record without the key leaves the stored GUID alone, while a null or other non-string value
  // clears it.
  if (record.is_object())
    if (auto it = record.find("Shirt"); it != record.end())
      shirtGuid_ = it->is_string() ? it->get<std::string>() : std::string();
  ClothesWearHandler::Load(record);
}

}  // namespace Game::Characters
