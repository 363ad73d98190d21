/*
 * Shows a feature's sprite and colour from its record, and swaps in expression sprites for a time.
 * ownSprite_ links the two: Init or FromJSON sets it, and ApplyExpressionSprites falls back to it.
 */
#include "wearables/skin/SpriteFeatureHandler.h"

#include "app/assets/AssetLoader.h"
#include "characters/PaletteObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/skin/SkinColorText.h"

namespace Game {

std::shared_ptr<engine::Sprite> SpriteFeatureHandler::CatalogueSprite(const std::string& guid, bool& known) {
  known = true;
  // Naming no sprite is a valid choice, so `known` stays true and callers can tell it from a GUID
  // that was not found.
  if (guid.empty() || guid == "none") return nullptr;
  // Only what a catalogue lists: a skin record never names a stored file.
  std::shared_ptr<engine::Sprite> s = AssetLoader::LoadCataloguedAsset<engine::Sprite>(guid);
  known = s != nullptr;
  return s;
}

void SpriteFeatureHandler::Init(PaletteObject* owner) {
  SkinHandler::Init(owner);
  // The first renderer is enough, as ShowSprite gives them all the same sprite. If it is missing,
  // ownSprite_ keeps its earlier value.
  if (!renderers.empty() && renderers.front()) ownSprite_ = renderers.front()->sprite();
}

void SpriteFeatureHandler::ApplyExpressionSprites(const std::string& guid) {
  bool known = false;
  std::shared_ptr<engine::Sprite> s = CatalogueSprite(guid, known);
  // `known` is not needed here: "none" and an unlisted GUID alike bring back the feature's own
  // sprite.
  ShowSprite(s ? s : ownSprite_);
}

void SpriteFeatureHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  const std::string who = character ? character->GetName() + ": " : std::string();
  if (auto it = node.find(spriteKey); !spriteKey.empty() && it != node.end() && it->is_string()) {
    bool known = false;
    std::shared_ptr<engine::Sprite> s = CatalogueSprite(it->get<std::string>(), known);
    if (known) {
      ShowSprite(s);
      // The restored sprite becomes the one expressions return to. For "none" that is null, so the
      // feature shows no sprite after an expression either.
      ownSprite_ = s;
    } else {
      engine::Log::Warning(who + "skin sprite " + it->get<std::string>() + " (\"" + spriteKey +
                           "\") is not in the catalogue; the authored one stays");
    }
  }
  if (!hasColor) return;
  if (auto it = node.find("color"); it != node.end() && it->is_string()) {
    engine::Color c;
    if (SkinColorText::TryParse(it->get<std::string>(), c)) {
      ShowColor(c);
    } else {
      engine::Log::Warning(who + "unreadable colour \"" + it->get<std::string>() + "\" for \"" + spriteKey + "\"");
      if (badColorFallback) ShowColor(*badColorFallback);
    }
  }
}

void SpriteFeatureHandler::ShowSprite(const std::shared_ptr<engine::Sprite>& s) {
  for (auto& r : renderers)
    if (r) r->SetSprite(s);
}

void SpriteFeatureHandler::ShowColor(engine::Color c) {
  for (auto& r : renderers)
    if (r) r->SetColor(c);
}

void SpriteFeatureHandler::SerializeFields(engine::Fields& f) { f.refs("renderers", renderers); }

}  // namespace Game
