/*
 * Gives pet outfits their release targets, their preview body and their custom pictures. A
 * customized outfit travels as a guid plus a JSON node: GetCustomizableData hands the pair out,
 * creating what is absent, and SetCustomizableData takes it in and replaces the part sprites the
 * node names.
 */
#include "characters/wearables/wear/PetBodyWear.h"

#include "foundation/assets/AssetLoader.h"
#include "characters/ICharacterPaletteHost.h"
#include "core/InteractiveSystem.h"
#include "library/Guid.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/Mannequin.h"
#include "characters/wearables/wear/StoredPartSprite.h"

namespace Game::inline Characters {

void PetBodyWear::Init() {
  FoldingGarment::Init();
  id = Core::ID::BODY_WEAR;
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_HEAD, Core::ID::CHARACTER});
  onReleaseFilter.AddInteractors({Core::ID::BODY_WEAR, Core::ID::PETCHARACTER, Core::ID::GROUND});
}

Mannequin* PetBodyWear::PreviewTemplate() const {
  Core::InteractiveSystem* room = ISystem();
  auto* host = room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
  // A template supplied by the room's host wins; the packaged one is loaded when there is no room,
  // no suitable host or no template.
  if (Mannequin* m = host ? host->PetMannequinTemplate() : nullptr) return m;
  return AssetLoader::LoadAssetByPath<Mannequin>(Mannequin::kPetTemplatePath);
}

void PetBodyWear::Dress(Mannequin* m) {
  if (m) m->SetBodyWear(this);
}

CustomizableData PetBodyWear::GetCustomizableData() {
  // The guid is made once and stored, so later calls return the same one.
  if (CustomizedGuid().empty()) SetCustomizedGuid(kCustomGuidPrefix + Library::Guid::NewGuid());
  if (!customizedData.is_object()) customizedData = nlohmann::json{{"PrefferedGuid", PreferredGuid()}};
  CustomizableData data;
  data.guid = PrefabGuid();
  data.path = CustomizedGuid();
  data.node = customizedData;
  return data;
}

void PetBodyWear::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  SetCustomizedGuid(guid);
  if (!node.is_object()) {
    engine::Log::Warning(GetName() + ": part file " + guid + " is not an object; the outfit keeps its parts");
    // Leaves no stale node behind; the next GetCustomizableData call builds a new one holding just
    // the preferred guid.
    customizedData = nullptr;
    return;
  }
  customizedData = node;
  const std::pair<const char*, std::shared_ptr<engine::Sprite>*> keys[] = {
      {"PetShirt", &parts.shirt},
      {"PetDrape", &parts.drape},
      {"PetFolded", &folded},
      {"LeftBackLegSleeve", &parts.leftBackLegSleeve},
      {"RightFrontLegSleeve", &parts.rightFrontLegSleeve},
      {"LeftFrontLegSleeve", &parts.leftFrontLegSleeve}};
  // A key that is absent, not text, empty or unreadable as a sprite leaves its part alone. With
  // {"PetShirt": "", "PetDrape": 5} both parts stay, and only the drape logs a warning.
  for (const auto& [key, field] : keys) {
    auto it = node.find(key);
    if (it == node.end()) continue;
    if (!it->is_string()) {
      engine::Log::Warning(GetName() + ": part \"" + key + "\" of " + guid + " is not text; it keeps its look");
      continue;
    }
    const std::string value = it->get<std::string>();
    if (value.empty()) continue;
    if (auto sprite = StoredPartSprite::FromValue(value, BodyWear::kPicturePixelsPerUnit)) *field = *sprite;
  }
  // The folded picture may just have changed, so it is shown at once, unless a preview body is
  // standing in for the garment.
  if (engine::SpriteRenderer* r = Renderer(); r && !mannequin) r->SetSprite(folded);
}

void PetBodyWear::SerializeFields(engine::Fields& f) {
  FoldingGarment::SerializeFields(f);
  f("petType", petType);
  f("sound", sound);
  parts.SerializeFields(f, GarmentFit::Pet);
  f("customizedData", customizedData);
}

}  // namespace Game::Characters
