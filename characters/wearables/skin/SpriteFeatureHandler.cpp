/*
 * Shows a feature's sprite and colour on all its renderers and keeps the record in step with them.
 * Loading and the creator's setters both look sprites up in the catalogue, and a sprite found
 * there becomes the feature's own. Expressions borrow the renderers for a while without touching
 * the record or the own sprite, which is what they fall back to.
 */
#include "characters/wearables/skin/SpriteFeatureHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "characters/PaletteObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/SkinColorText.h"

namespace Game::inline Characters {

std::shared_ptr<engine::Sprite> SpriteFeatureHandler::CatalogueSprite(const std::string& guid, bool& known) {
  known = true;
  // These names mean no sprite on purpose, so known stays true and the loader's warning is not
  // given.
  if (guid.empty() || guid == "none") return nullptr;
  // Only what a catalogue lists: a skin record never names a stored file.
  std::shared_ptr<engine::Sprite> s = AssetLoader::LoadCataloguedAsset<engine::Sprite>(guid);
  known = s != nullptr;
  return s;
}

void SpriteFeatureHandler::Init(PaletteObject* owner) {
  SkinHandler::Init(owner);
  // The first renderer stands for all of them. Running this after the load captures the restored
  // sprite; during an expression it would capture the expression's.
  if (!renderers.empty() && renderers.front()) ownSprite_ = renderers.front()->sprite();
}

void SpriteFeatureHandler::ApplyExpressionSprites(const std::string& guid) {
  bool known = false;
  std::shared_ptr<engine::Sprite> s = CatalogueSprite(guid, known);
  // An empty, "none" or unknown GUID all end here with a null sprite and so bring the own one
  // back.
  ShowSprite(s ? s : ownSprite_);
}

void SpriteFeatureHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  // Nothing named: the authored look stays, or the feature goes (the horn).
  std::shared_ptr<engine::Sprite> named;
  // Loading comes before Init, so there may be no owner yet to name in the warnings.
  const std::string who = character ? character->GetName() + ": " : std::string();
  if (node.is_object() && !spriteKey.empty())
    if (auto it = node.find(spriteKey); it != node.end() && it->is_string()) {
      bool known = false;
      named = CatalogueSprite(it->get<std::string>(), known);
      if (!known)
        engine::Log::Warning(who + "skin sprite " + it->get<std::string>() + " (\"" + spriteKey +
                             "\") is not in the catalogue" + (clearsWhenUnnamed ? "" : "; the authored one stays"));
    }
  // An unknown GUID leaves this null, just as a missing key does, so a clearing feature loses its
  // sprite in both cases.
  if (named) {
    ShowSprite(named);
    ownSprite_ = named;
    if (nodeRule != NodeRule::Untouched) ShowNode(true);
  } else if (clearsWhenUnnamed && node.is_object()) {
    // A record that never held the feature (null) keeps the authored one, so
    // a horn drawn on the character survives a save and a reload.
    ShowSprite(nullptr);
    // The own sprite goes too, or the next expression reset would bring the removed one back.
    ownSprite_ = nullptr;
  }
  if (!hasColor || !node.is_object()) return;
  if (auto it = node.find("color"); it != node.end() && !it->is_null()) {
    engine::Color c;
    if (it->is_string() && SkinColorText::TryParse(it->get<std::string>(), c)) {
      ShowColor(c);
    } else {
      engine::Log::Warning(who + "unreadable colour " + it->dump() + " for \"" + spriteKey + "\"");
      // Without a fallback the renderers keep the colour they had; the unreadable text stays in
      // the record either way.
      if (badColorFallback) ShowColor(*badColorFallback);
    }
  }
}

// Shows exactly what the GUID gives, even nothing, and records it as passed. With "none" a beard's
// node is switched off, a face tattoo's is still switched on, and the own sprite stays the
// previous one.
void SpriteFeatureHandler::Apply(const std::string& guid) {
  bool known = false;
  std::shared_ptr<engine::Sprite> s = CatalogueSprite(guid, known);
  ShowSprite(s);
  // The new look is the feature's own from now on (expressions fall back to it).
  if (s) ownSprite_ = s;
  if (nodeRule == NodeRule::ActiveWithSprite) ShowNode(s != nullptr);
  if (nodeRule == NodeRule::ActiveOnApply) ShowNode(true);
  Record()[spriteKey] = guid;
}

void SpriteFeatureHandler::Apply(const std::string& guid, engine::Color c) {
  // The sprite goes first; both calls write into the same record under different keys.
  Apply(guid);
  ApplyColor(c);
}

void SpriteFeatureHandler::ApplyColor(engine::Color c) {
  ShowColor(c);
  Record()["color"] = SkinColorText::Format(c);
}

nlohmann::json& SpriteFeatureHandler::Record() {
  // Only a record that is not an object is replaced, so keys this handler does not know survive a
  // setter.
  if (!customizedData.is_object()) customizedData = nlohmann::json::object();
  return customizedData;
}

void SpriteFeatureHandler::ShowNode(bool active) {
  for (auto& r : renderers)
    if (r) r->gameObject()->SetActive(active);
}

void SpriteFeatureHandler::ShowSprite(const std::shared_ptr<engine::Sprite>& s) {
  for (auto& r : renderers)
    if (r) r->SetSprite(s);
}

void SpriteFeatureHandler::ShowColor(engine::Color c) {
  for (auto& r : renderers)
    if (r) r->SetColor(c);
}

// Only the renderers are authored; the sprite key, colour flag and rules come from the code that
// builds the handler.
void SpriteFeatureHandler::SerializeFields(engine::Fields& f) { f.refs("renderers", renderers); }

}  // namespace Game::Characters
