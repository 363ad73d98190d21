/*
 * Restores the hair layers' sprites from the record and switches the layers on and off under hats.
 * Hiding only disables renderers, so sprites and record stay intact and UnHideHair needs no saved
 * state.
 */
#include "wearables/skin/HairHandler.h"

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/skin/SpriteFeatureHandler.h"

namespace Game {

namespace {
void Restore(const nlohmann::json& node, const char* key, engine::SpriteRenderer* r) {
  auto it = node.find(key);
  if (!r || it == node.end() || !it->is_string()) return;
  bool known = false;
  std::shared_ptr<engine::Sprite> s = SpriteFeatureHandler::CatalogueSprite(it->get<std::string>(), known);
  // A known name can still give a null sprite: "none" clears the layer, while an unlisted GUID
  // leaves it alone.
  if (known) r->SetSprite(s);
  else engine::Log::Warning("hair sprite " + it->get<std::string>() + " is not in the catalogue; the authored one stays");
}
}  // namespace

// Sets both layers on each call, so HideHair(true, false) also shows the back hair again.
void HairHandler::HideHair(bool front, bool back) {
  if (engine::SpriteRenderer* r = foreHair.get()) r->SetEnabled(!front);
  if (engine::SpriteRenderer* r = backHair.get()) r->SetEnabled(!back);
}

void HairHandler::UnHideHair() { HideHair(false, false); }

void HairHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  Restore(node, "foreHair", foreHair.get());
  if (hasBack) Restore(node, "backHair", backHair.get());
}

nlohmann::json HairHandler::ToJSON() {
  // No wig is worn over the hair here.
  if (writesWig && customizedData.is_object()) customizedData["wig"] = nullptr;
  return customizedData;
}

void HairHandler::SerializeFields(engine::Fields& f) {
  f.ref("foreHair", foreHair);
  f.ref("backHair", backHair);
}

}  // namespace Game
