/*
 * Paints one colour on all the body renderers and restores or records it. Loading only shows the
 * colour, while SetSkinColor also writes it into customizedData for saving.
 */
#include "wearables/skin/BodyColorHandler.h"

#include "characters/PaletteObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "wearables/skin/SkinColorText.h"

namespace Game {

void BodyColorHandler::Init(PaletteObject* owner) {
  SkinHandler::Init(owner);
  // Read back from the renderers, so a colour restored before Init is captured and one restored
  // later is not.
  trueSkinColor = CurrentColor();
}

void BodyColorHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find("color");
  if (it == node.end() || it->is_null()) return;
  engine::Color c;
  if (!it->is_string() || !SkinColorText::TryParse(it->get<std::string>(), c)) {
    engine::Log::Warning("unreadable skin colour " + it->dump() + "; the authored colour stays");
    return;
  }
  // A see-through skin is never restored.
  if (c.a < 0.5f) return;
  Show(c);
}

void BodyColorHandler::SetSkinColor(engine::Color c) {
  Show(c);
  // Keyed assignment throws on JSON such as an array, so a non-object is replaced; an existing
  // object keeps its other keys.
  if (!customizedData.is_object()) customizedData = nlohmann::json::object();
  customizedData["color"] = SkinColorText::Format(c);
}

engine::Color BodyColorHandler::CurrentColor() const {
  // Show paints every renderer alike, so the first live one speaks for the rest.
  for (const auto& r : allSkin)
    if (r) return r->color();
  return trueSkinColor;
}

void BodyColorHandler::Show(engine::Color c) {
  for (auto& r : allSkin)
    if (r) r->SetColor(c);
}

void BodyColorHandler::SerializeFields(engine::Fields& f) { f.refs("allSkin", allSkin); }

}  // namespace Game
