/*
 * Builds the object creator's list items from JSON and draws each into the images of its cell.
 * MakeObjectAsset picks a class by the node's "kind", creates the item and lets its FromJSON fill
 * the fields. Later ConfigureItemDisplay puts the item's sprites into the cell by position, so the
 * order of the images is a contract between the cell and each class. The small readers leave a
 * field as it was when its key is missing or has the wrong type, and the drawing helpers pass over
 * images a cell lacks.
 */
#include "creators/object/ObjectAsset.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline Creators {

namespace {

void Text(const nlohmann::json& node, const char* key, std::string& out) {
  if (auto it = node.find(key); it != node.end() && it->is_string()) out = *it;
}
void Flag(const nlohmann::json& node, const char* key, bool& out) {
  if (auto it = node.find(key); it != node.end() && it->is_boolean()) out = *it;
}
void Number(const nlohmann::json& node, const char* key, float& out) {
  if (auto it = node.find(key); it != node.end() && it->is_number()) out = *it;
}
// Needs at least two numbers and ignores further elements, so [1, 2, 3] gives (1, 2). Both are
// checked before out is written.
void Vec(const nlohmann::json& node, const char* key, engine::Vector2& out) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Null past the end lets a cell with fewer images use the same code, since Show and Place do
// nothing on null.
engine::Image* At(const CellImages& images, size_t i) { return i < images.size() ? images[i] : nullptr; }
void Show(engine::Image* img, std::shared_ptr<engine::Sprite> s) {
  if (img) img->SetSprite(std::move(s));
}
void ShowGuid(engine::Image* img, const std::string& guid) { Show(img, CustomizableAsset::LoadSprites(guid)); }

// Image anchored at -k x the centre and sized so that the bounds, 100
// pixels a unit and 50 pixels of margin, fit the cell.
void Place(engine::Image* img, engine::Vector2 center, engine::Vector2 halfExtents, float k,
           const engine::Sprite* sprite) {
  if (!img) return;
  engine::RectTransform* rt = img->rectTransform();
  if (!rt) return;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The shift is the opposite of the centre, which brings an off-centre drawing back to the
  // middle: centre (0.2, 0.1) with k 100 gives (-20, -10).
  rt->SetAnchoredPosition({-k * center.x, -k * center.y});
  // The longer side decides the scale. Half extents (1, 0.5) give 250 and 150, so a
  // displayCellSize of 125 makes s 0.5 and a 200 by 100 sprite is shown at 100 by 50. The margin
  // also keeps the divisor at 50 when the extents are zero.
  const float s = CreatorCellLook::displayCellSize /
                  std::max(2 * halfExtents.x * 100 + 50, 2 * halfExtents.y * 100 + 50);
  // Without a sprite there is no size to scale; the image keeps its old size but has already been
  // moved.
  if (sprite) rt->SetSizeDelta({s * sprite->rect().width, s * sprite->rect().height});
}

}  // namespace

std::shared_ptr<engine::Sprite> ObjectCreatorLook::TransparentSprite() {
  // Chosen anew on each call, so a look published later is picked up without a restart.
  return CreatorCellLook::transparentSprite ? CreatorCellLook::transparentSprite : CustomizableAsset::TransparentSprite();
}
std::shared_ptr<engine::Sprite> ObjectCreatorLook::EmptyItemSign() {
  // The fallback is the transparent sprite, so until a sign is published an empty item shows
  // nothing.
  return CreatorCellLook::emptyItemSprite ? CreatorCellLook::emptyItemSprite : CustomizableAsset::TransparentSprite();
}

// --- textures, stickers ---

void TextureItemAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "spriteGuid", spriteGuid);
  Vec(node, "boundsCenter", boundsCenter);
  Vec(node, "boundsExtents", boundsExtents);
}

void TextureItemAsset::ConfigureItemDisplay(const CellImages& images) {
  engine::Image* img = At(images, 0);
  // An item with no sprite is a real choice in the list: image 0 goes blank and image 1 carries
  // the sign.
  if (IsEmptyGuid(spriteGuid)) {
    Show(img, ObjectCreatorLook::TransparentSprite());
    Show(At(images, 1), ObjectCreatorLook::EmptyItemSign());
    return;
  }
  auto sprite = LoadSprites(spriteGuid);
  Place(img, boundsCenter, boundsExtents, 100, sprite.get());
  Show(img, sprite);
  // Blanks the sign that an empty item may have left in the same cell.
  Show(At(images, 1), ObjectCreatorLook::TransparentSprite());
}

void TextureItemAsset::UpdateDisplayColor(const CellImages& images) {
  // Items with fixed colours keep whatever tint their images have.
  if (!canEditColor) return;
  // Both images are tinted, so the empty sign follows the shared colour too.
  for (size_t i = 0; i < 2; ++i)
    if (engine::Image* img = At(images, i)) img->SetColor(appliedColor);
}

// --- hat shapes ---

void HatShapeAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  Vec(node, "embellishmentPos", embellishmentPos);
  Vec(node, "featherPos", featherPos);
  Text(node, "baseSpriteGuid", baseSpriteGuid);
  Text(node, "borderSpriteGuid", borderSpriteGuid);
  Text(node, "uvTexGuid", uvTexGuid);
  Vec(node, "boundsCenter", boundsCenter);
  Vec(node, "boundsExtents", boundsExtents);
}

void HatShapeAsset::ConfigureItemDisplay(const CellImages& images) {
  engine::Image* img = At(images, 0);
  auto base = LoadSprites(baseSpriteGuid);
  // Half the factor used for textures: centre (0.2, 0.4) moves the image by (-10, -20).
  Place(img, boundsCenter, boundsExtents, 50, base.get());
  Show(img, base);
  engine::Image* border = At(images, 1);
  if (!border) return;
  if (img && img->rectTransform() && border->rectTransform()) {
    border->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The border copies the base's place and size instead of working out its own, so the outline
    // stays on the shape. Place must therefore run on the base first.
    border->rectTransform()->SetAnchoredPosition(img->rectTransform()->anchoredPosition());
    border->rectTransform()->SetSizeDelta(img->rectTransform()->sizeDelta());
  }
  ShowGuid(border, borderSpriteGuid);
}

// --- gradients ---

void ObjectGradientColorAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  // The gradient reads its stops from the same node, as they sit beside the item's own fields and
  // not in a nested object.
  gradient.FromJSON(node);
}

void ObjectGradientColorAsset::ConfigureItemDisplay(const CellImages& images) {
  if (engine::Image* img = At(images, 0)) img->SetColor(gradient.Evaluate(0.5f));
}

// --- garment shapes ---

void CustomDressAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  // Pairs each JSON key with the member it fills. The pointers lead into this very object, so the
  // table must stay a plain local; a static one would go on filling the first item loaded.
  const std::pair<const char*, std::string*> keys[] = {
      {"lUHandGuid", &lUHandGuid},           {"lLHandGuid", &lLHandGuid},
      {"rUHandGuid", &rUHandGuid},           {"rLHandGuid", &rLHandGuid},
      {"shirtGuid", &shirtGuid},             {"lowerBodyGuid", &lowerBodyGuid},
      {"drapeGuid", &drapeGuid},             {"foldedGuid", &foldedGuid},
      {"rULegGuid", &rULegGuid},             {"rLLegGuid", &rLLegGuid},
      {"lULegGuid", &lULegGuid},             {"lLLegGuid", &lLLegGuid},
      {"borderLuHandGuid", &borderLuHandGuid}, {"borderLlHandGuid", &borderLlHandGuid},
      {"borderRuHandGuid", &borderRuHandGuid}, {"borderRlHandGuid", &borderRlHandGuid},
      {"borderShirtGuid", &borderShirtGuid},   {"borderLowerBodyGuid", &borderLowerBodyGuid},
      {"borderDrapeGuid", &borderDrapeGuid},   {"borderFoldedGuid", &borderFoldedGuid},
      {"borderRuLegGuid", &borderRuLegGuid},   {"borderRlLegGuid", &borderRlLegGuid},
      {"borderLuLegGuid", &borderLuLegGuid},   {"borderLlLegGuid", &borderLlLegGuid},
  };
  // A part the JSON leaves out keeps its GUID, which is empty on a new item.
  for (const auto& [key, out] : keys) Text(node, key, *out);
  Number(node, "ShirtSleeveDistance", ShirtSleeveDistance);
  Number(node, "PantSleeveDistance", PantSleeveDistance);
}

void CustomDressAsset::ConfigureItemDisplay(const CellImages& images) {
  // Images 0 to 4 take the pieces and 5 to 9 their borders in the same sequence, so the border of
  // piece i is at i + 5: the shirt is 4 and its border 9. Reordering one half without the other
  // would put outlines on the wrong parts.
  const std::string* order[] = {&lUHandGuid,       &lLHandGuid,       &rUHandGuid,       &rLHandGuid,
                                &shirtGuid,        &borderLuHandGuid, &borderLlHandGuid, &borderRuHandGuid,
                                &borderRlHandGuid, &borderShirtGuid};
  for (size_t i = 0; i < std::size(order); ++i) ShowGuid(At(images, i), *order[i]);
}

void CustomSleeveAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  // Both arms are read although the cell draws only one, so the item holds the GUIDs for the whole
  // pair.
  const std::pair<const char*, std::string*> keys[] = {
      {"lUHandGuid", &lUHandGuid},           {"lLHandGuid", &lLHandGuid},
      {"rUHandGuid", &rUHandGuid},           {"rLHandGuid", &rLHandGuid},
      {"borderLuHandGuid", &borderLuHandGuid}, {"borderLlHandGuid", &borderLlHandGuid},
      {"borderRuHandGuid", &borderRuHandGuid}, {"borderRlHandGuid", &borderRlHandGuid},
  };
  for (const auto& [key, out] : keys) Text(node, key, *out);
}

void CustomSleeveAsset::ConfigureItemDisplay(const CellImages& images) {
  // Pieces at 0 and 1, their borders at 2 and 3.
  const std::string* order[] = {&lUHandGuid, &lLHandGuid, &borderLuHandGuid, &borderLlHandGuid};
  for (size_t i = 0; i < std::size(order); ++i) ShowGuid(At(images, i), *order[i]);
}

void CustomDrapeAsset::FromJSON(const nlohmann::json& node) {
  ObjectAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "drapeGuid", drapeGuid);
  Text(node, "borderDrapeGuid", borderDrapeGuid);
}

void CustomDrapeAsset::ConfigureItemDisplay(const CellImages& images) {
  // The drape takes image 0 and its border image 1, the same split as for hat shapes.
  ShowGuid(At(images, 0), drapeGuid);
  ShowGuid(At(images, 1), borderDrapeGuid);
}

// --- factory ---

std::shared_ptr<CustomizableAsset> MakeObjectAsset(const nlohmann::json& node, const std::string& source) {
  using Maker = std::function<std::shared_ptr<CustomizableAsset>()>;
  // Built on the first call and kept. The entries are functions, not items, so each call gets an
  // object of its own. A new class needs an entry here, under the text its Kind() returns, or its
  // items are skipped as unknown.
  static const std::map<std::string, Maker> kinds = {
      {"TextureItemAsset", [] { return std::make_shared<TextureItemAsset>(); }},
      {"HatShapeAsset", [] { return std::make_shared<HatShapeAsset>(); }},
      {"ObjectGradientColorAsset", [] { return std::make_shared<ObjectGradientColorAsset>(); }},
      {"CustomDressAsset", [] { return std::make_shared<CustomDressAsset>(); }},
      {"CustomSleeveAsset", [] { return std::make_shared<CustomSleeveAsset>(); }},
      {"CustomDrapeAsset", [] { return std::make_shared<CustomDrapeAsset>(); }},
      {"SpriteObjectAsset", [] { return std::make_shared<SpriteObjectAsset>(); }},
  };
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an item that is no object is skipped");
    return nullptr;
  }
  std::string kind;
  // A missing "kind", or one that is no string, stays empty and ends in the unknown kind warning.
  Text(node, "kind", kind);
  // Colour swatches are made elsewhere and have no entry in the table, so they must branch off
  // before the lookup.
  if (kind == "ColorAsset") return MakeAsset(node, source);
  auto it = kinds.find(kind);
  if (it == kinds.end()) {
    engine::Log::Warning(source + ": unknown item kind \"" + kind + "\" is skipped");
    return nullptr;
  }
  auto asset = it->second();
  // The call is virtual, so the fields of the chosen class are read through the base pointer.
  asset->FromJSON(node);
  return asset;
}

}  // namespace Game::Creators
