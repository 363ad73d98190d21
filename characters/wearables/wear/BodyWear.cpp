/*
 * Joins an outfit's sprites to its part file. SetCustomizableData sends each text part of a file
 * through UpdateSprite, which picks the sprite field for the key, and ApplySprite, which changes
 * the field and records the value; GetCustomizableData hands the table back with its path. The
 * table lives in customizedData_, which may be null until CustomizedData() makes it, so code that
 * needs an object goes through that method.
 */
#include "characters/wearables/wear/BodyWear.h"

#include <iterator>
#include <vector>

#include "library/Guid.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/Mannequin.h"
#include "characters/wearables/wear/StoredPartSprite.h"

namespace Game::inline Characters {

void BodyWear::Init() {
  FoldingGarment::Init();
  id = Core::ID::BODY_WEAR;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_HEAD});
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER, Core::ID::BODYWEAR_HANGER, Core::ID::BODY_WEAR});
}

void BodyWear::Dress(Mannequin* m) { m->SetBodyWear(this); }

// --- the part file ---

nlohmann::json& BodyWear::CustomizedData() {
  if (!customizedData_.is_object()) customizedData_ = nlohmann::json{{"PrefferedGuid", PreferredGuid()}};
  return customizedData_;
}

CustomizableData BodyWear::GetCustomizableData() {
  // The path has to exist before the data is filled: data.path names the part file, while
  // data.guid names the prefab.
  if (CustomizedGuid().empty()) GetNewCustomizableGuid();
  CustomizableData data;
  data.guid = PrefabGuid();
  data.path = CustomizedGuid();
  data.node = CustomizedData();
  return data;
}

void BodyWear::GetNewCustomizableGuid() { SetCustomizedGuid(kCustomGuidPrefix + Library::Guid::NewGuid()); }

void BodyWear::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  SetCustomizedGuid(guid);
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": part file " + guid + " is not an object; the outfit keeps its parts");
    // With the table dropped, the next CustomizedData() call starts a new one; the path set above
    // stays.
    customizedData_ = nullptr;
    return;
  }
  // The whole node is kept first, so keys that match no sprite field, such as "Cape" and "Belt",
  // are still in the table when it is handed back.
  customizedData_ = node;
  // The animal keys come last and so win: with usable "RUHand" and "RHand" values both given,
  // "RHand" decides rightUpperHand.
  auto keys = std::vector<const char*>(std::begin(kPartKeys), std::end(kPartKeys));
  keys.insert(keys.end(), std::begin(kAnimalPartKeys), std::end(kAnimalPartKeys));
  for (const char* key : keys) {
    auto it = node.find(key);
    if (it == node.end()) continue;
    if (!it->is_string()) {
      engine::Log::Warning(GetName() + ": part \"" + key + "\" of " + guid + " is not text; it keeps its look");
      continue;
    }
    UpdateSprite(key, it->get<std::string>());
  }
  // The folded sprite may just have changed, so a loose outfit is redrawn; while there is a
  // mannequin the renderer is left alone.
  if (engine::SpriteRenderer* r = Renderer(); r && !mannequin) r->SetSprite(folded);
}

std::shared_ptr<engine::Sprite> BodyWear::UpdateSprite(const std::string& key, const std::string& value) {
  std::shared_ptr<engine::Sprite>* field = nullptr;
  if (key == "Folded" || key == "folded") field = &folded;
  else if (key == "RUHand" || key == "RHand") field = &parts.rightUpperHand;
  else if (key == "RLHand") field = &parts.rightLowerHand;
  else if (key == "LUHand" || key == "LHand") field = &parts.leftUpperHand;
  else if (key == "LLHand") field = &parts.leftLowerHand;
  else if (key == "Shirt" || key == "shirt") field = &parts.shirt;
  else if (key == "RULeg" || key == "RLeg") field = &parts.rightUpperLeg;
  else if (key == "RLLeg") field = &parts.rightLowerLeg;
  else if (key == "LULeg" || key == "LLeg") field = &parts.leftUpperLeg;
  else if (key == "LLLeg") field = &parts.leftLowerLeg;
  else if (key == "Drape") field = &parts.drape;
  else if (key == "Lower") field = &parts.lower;
  // An unknown key stops here, before ApplySprite could write it to the table.
  if (!field) return nullptr;
  return ApplySprite(value, key, *field);
}

std::shared_ptr<engine::Sprite> BodyWear::ApplySprite(const std::string& value, const std::string& key,
                                                     std::shared_ptr<engine::Sprite>& field) {
  if (value.empty()) return field;
  if (auto sprite = StoredPartSprite::FromValue(value, kPicturePixelsPerUnit)) field = *sprite;
  // Recorded even when no sprite came of the value, so the part file's own text is kept.
  CustomizedData()[key] = value;
  return field;
}

void BodyWear::SerializeFields(engine::Fields& f) {
  FoldingGarment::SerializeFields(f);
  f("isPregnantCloth", isPregnantCloth);
  f("isDoctorCloth", isDoctorCloth);
  f.asset("hanged", hanged);
  parts.SerializeFields(f, GarmentFit::Adult);
  f("foldedGuid", foldedGuid);
  f("customizedData", customizedData_);
}

}  // namespace Game::Characters
