/*
 * Turns JSON item records into asset objects and draws each into the images of a creator cell.
 * MakeAsset picks the class by the record's "kind" and lets it read its own fields; later
 * ConfigureItemDisplay fills the images, and UpdateDisplayColor retints them where a kind supports
 * it. Images are addressed by position and each class has its own layout, so cell templates and
 * these methods must agree on the order. A cell can be bound to one entry after another, which is
 * why unused images are given a transparent sprite and the empty mark is taken away again.
 */
#include "creators/character/CustomizableAsset.h"

#include <algorithm>
#include <functional>
#include <map>

#include "foundation/assets/AssetLoader.h"
#include "core/IObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "objects/IOSimple.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/EyeWear.h"
#include "characters/wearables/wear/FootWear.h"
#include "characters/wearables/wear/HeadWear.h"

namespace Game::inline Creators {

namespace {

// Leaves `out` alone when the key is missing or holds another type, so the member's initial value
// acts as the default and a partial record still loads.
void Text(const nlohmann::json& node, const char* key, std::string& out) {
  if (auto it = node.find(key); it != node.end() && it->is_string()) out = *it;
}
// Only a real JSON boolean counts; 1 or "true" leaves the default in place.
void Flag(const nlohmann::json& node, const char* key, bool& out) {
  if (auto it = node.find(key); it != node.end() && it->is_boolean()) out = *it;
}
// Takes the first two numbers, so [1, 2, 3] gives (1, 2). A shorter or non-numeric array changes
// nothing, and the vector is never half written.
void Vec(const nlohmann::json& node, const char* key, engine::Vector2& out) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}
// "RRGGBBAA" (the record form), with or without "#".
void Colour(const nlohmann::json& node, const char* key, engine::Color& out) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_string()) return;
  std::string t = *it;
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  engine::Color c;
  // Parsing into a local keeps a failed attempt from disturbing the default in `out`.
  if (SkinColorText::TryParse(t, c)) out = c;
}

// Gives null for a position the cell does not have. The helpers below accept null, so the classes
// can address images without checking how many there are.
engine::Image* At(const CellImages& images, size_t i) { return i < images.size() ? images[i] : nullptr; }

void Show(engine::Image* img, std::shared_ptr<engine::Sprite> s) {
  if (img) img->SetSprite(std::move(s));
}
// Goes through LoadSprites, which supplies a transparent sprite as the fallback for a guid that
// cannot be loaded.
void ShowGuid(engine::Image* img, const std::string& guid) { Show(img, CustomizableAsset::LoadSprites(guid)); }
// Swaps the sprite instead of deactivating the image, so the next entry can use the image without
// switching it on again.
void ShowInvisible(engine::Image* img) { Show(img, CreatorCellLook::transparentSprite); }
void ShowEmptyMark(engine::Image* img) { Show(img, CreatorCellLook::emptyItemSprite); }
void Tint(engine::Image* img, engine::Color c) {
  if (img) img->SetColor(c);
}

// Image 0 anchored at -50 x the centre and sized so that a box of `size`
// (world units) fits the cell.
void Place(engine::Image* img, engine::Vector2 center, engine::Vector2 size, const engine::Sprite* sprite) {
  if (!img) return;
  engine::RectTransform* rt = img->rectTransform();
  if (!rt) return;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Moves the picture against the box's offset, which brings the box towards the middle of the
  // cell: a centre of (0.2, -0.4) gives (-10, 20).
  rt->SetAnchoredPosition({-50 * center.x, -50 * center.y});
  // The longer side decides the scale. A box of 1 x 2 gives max(150, 250) = 250, so a sprite of
  // 100 x 200 gets 0.4 x 0.8 of displayCellSize. The added 50 leaves a margin and keeps the
  // divisor above zero for an empty box.
  const float k = CreatorCellLook::displayCellSize / std::max(100 * size.x + 50, 100 * size.y + 50);
  // The sprite's own size in pixels (its raster may be drawn larger).
  if (sprite) rt->SetSizeDelta({k * sprite->rect().width, k * sprite->rect().height});
}

}  // namespace

void CustomizableAsset::FromJSON(const nlohmann::json& node) {
  Text(node, "identifier", identifier);
  Text(node, "assetName", assetName);
}

std::shared_ptr<engine::Sprite> CustomizableAsset::TransparentSprite() {
  // Built on the first call and shared from then on, so callers must not alter it. The four pixels
  // fill the 2 x 2 texture.
  static std::shared_ptr<engine::Sprite> sprite = [] {
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    tex->SetPixels32(std::vector<engine::Color32>(4, engine::Color32{0, 0, 0, 0}));
    tex->Apply();
    return engine::Sprite::Create(tex, engine::Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f);
  }();
  return sprite;
}

std::shared_ptr<engine::Sprite> CustomizableAsset::LoadSprites(const std::string& guid) {
  return AssetLoader::LoadAssetByGUID<engine::Sprite>(guid, TransparentSprite());
}

// Works on a copy, so the sprite's own bounds stay as they are. The offset moves the centre only,
// and depth is flattened to zero.
engine::Bounds CustomizableAsset::CalculateBoundsRuntime(const engine::Sprite& sprite, engine::Vector2 offset) {
  engine::Bounds b = sprite.bounds();
  b.center = {b.center.x + offset.x, b.center.y + offset.y, 0};
  b.extents.z = 0;
  return b;
}

// --- single sprites ---

void SpriteItemAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "spriteGuid", spriteGuid);
  Vec(node, "boundsCenter", boundsCenter);
  Vec(node, "boundsExtents", boundsExtents);
  Flag(node, "isMagicalItem", isMagicalItem);
}

// Image 0 holds the picture and image 1 the empty mark. Both branches set both images, or a reused
// cell would keep the mark or picture of its former entry.
void SpriteItemAsset::ConfigureItemDisplay(const CellImages& images) {
  engine::Image* img = At(images, 0);
  if (IsEmptyGuid(spriteGuid)) {
    ShowInvisible(img);
    ShowEmptyMark(At(images, 1));
    return;
  }
  auto sprite = LoadSprites(spriteGuid);
  // Extents are half sizes, hence the doubling to the full box that Place expects.
  Place(img, boundsCenter, boundsExtents * 2.0f, sprite.get());
  Show(img, sprite);
  ShowInvisible(At(images, 1));
  if (isMagicalItem) {
    // Drawing changes the asset itself here: from now on it reports its colour as not editable.
    canEditColor = false;
    // Has to follow Show, because the native size comes from the sprite now set; it replaces the
    // size chosen by Place.
    if (img) img->SetNativeSize();
  }
}

// Needs only `guid`; the eye, mouth and nose readers below each fill theirs from a different JSON
// key.
void SingleSpriteAsset::ConfigureItemDisplay(const CellImages& images) { ShowGuid(At(images, 0), guid); }

void EyeAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "eyeBallGuid", guid);
}
void MouthAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "mouthGuid", guid);
}
void NoseAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "noseGuid", guid);
}

// MarksEmpty and Tints let a kind opt out of the empty mark and of tinting. Without the mark, an
// empty guid simply goes through the normal loading path.
void TintedSpriteAsset::ConfigureItemDisplay(const CellImages& images) {
  engine::Image* img = At(images, 0);
  if (MarksEmpty() && IsEmptyGuid(guid)) {
    ShowEmptyMark(img);
    return;
  }
  ShowGuid(img, guid);
  // White leaves the sprite's own colours unchanged and also clears a tint left by the entry shown
  // before.
  if (Tints()) Tint(img, canEditColor ? AppliedColor() : engine::Color::white());
}

void TintedSpriteAsset::UpdateDisplayColor(const CellImages& images) {
  if (!canEditColor || !Tints()) return;
  // The empty mark sits in the same image as the sprite, so it has to be spared from the tint.
  if (MarksEmpty() && IsEmptyGuid(guid)) return;
  Tint(At(images, 0), AppliedColor());
}

void EyebrowsAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "eyebrowGuid", guid);
}
void BeardAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "beardGuid", guid);
}
void FaceAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "faceGuid", guid);
}

void HairAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Flag(node, "canEditColor", canEditColor);
  Text(node, "backHairGuid", backHairGuid);
  Text(node, "foreHairGuid", foreHairGuid);
  // Read along with the rest but not drawn in the cell, which shows only back and fore hair.
  Text(node, "extensionHairGuid", extensionHairGuid);
}

void HairAsset::ConfigureItemDisplay(const CellImages& images) {
  ShowGuid(At(images, 0), backHairGuid);
  ShowGuid(At(images, 1), foreHairGuid);
  // Both parts share one colour, with white standing for "not tinted", so they cannot drift apart.
  const engine::Color c = canEditColor ? appliedColor : engine::Color::white();
  Tint(At(images, 0), c);
  Tint(At(images, 1), c);
}

// Touches only the tint and loads no sprites, which keeps a colour change cheap. Hair of fixed
// colour keeps the white set at configuration.
void HairAsset::UpdateDisplayColor(const CellImages& images) {
  if (!canEditColor) return;
  Tint(At(images, 0), appliedColor);
  Tint(At(images, 1), appliedColor);
}

void TailAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "tailGuid", tailGuid);
}

// Same two-image layout as SpriteItemAsset, but without placement: the picture keeps the image's
// own size and position.
void TailAsset::ConfigureItemDisplay(const CellImages& images) {
  if (IsEmptyGuid(tailGuid)) {
    ShowInvisible(At(images, 0));
    ShowEmptyMark(At(images, 1));
    return;
  }
  ShowGuid(At(images, 0), tailGuid);
  ShowInvisible(At(images, 1));
}

// --- templates ---

void TemplateWearAsset::ConfigureItemDisplay(const CellImages& images) {
  engine::Image* img = At(images, 0);
  if (IsEmptyGuid(templateGuid)) {
    ShowInvisible(img);
    ShowEmptyMark(At(images, 1));
    return;
  }
  ShowInvisible(At(images, 1));
  auto tpl = AssetLoader::LoadAssetByGUID<IOSimple>(templateGuid);
  if (!tpl) {
    // A template that fails to load leaves the cell blank, whereas the empty mark is reserved for
    // an entry that means "nothing worn".
    Show(img, TransparentSprite());
    return;
  }
  auto sprite = tpl->GetSprite();
  // The collider frames the picture as the stored bounds do for SpriteItemAsset. Its size is
  // already the full box, so it is not doubled.
  if (engine::BoxCollider2D* box = tpl->gameObject()->GetComponent<engine::BoxCollider2D>())
    Place(img, box->offset(), box->size(), sprite.get());
  Show(img, sprite ? sprite : TransparentSprite());
}

void HeadWearAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "headWearGuid", templateGuid);
}
void EyeWearAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "eyeWearGuid", templateGuid);
}

void FootWearAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "footWearGuid", footWearGuid);
}

void FootWearAsset::ConfigureItemDisplay(const CellImages& images) {
  // An empty guid and a failed load end the same way here, with the empty mark in image 4 behind
  // the four picture slots.
  auto tpl = IsEmptyGuid(footWearGuid) ? nullptr : AssetLoader::LoadAssetByGUID<FootWear>(footWearGuid);
  if (!tpl) {
    for (size_t i = 0; i < 4; ++i) ShowInvisible(At(images, i));
    ShowEmptyMark(At(images, 4));
    return;
  }
  // A foot or sock without a renderer or sprite becomes transparent, so footwear without socks
  // leaves no old socks on a reused cell.
  auto sprite = [](const engine::Ref<engine::SpriteRenderer>& r) {
    return r && r->sprite() ? r->sprite() : TransparentSprite();
  };
  Show(At(images, 0), sprite(tpl->LFoot));
  Show(At(images, 1), sprite(tpl->RFoot));
  Show(At(images, 2), sprite(tpl->lSocks));
  Show(At(images, 3), sprite(tpl->rSocks));
  ShowInvisible(At(images, 4));
}

// --- garments ---

void ShirtAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  // Decides which of two image layouts ConfigureItemDisplay uses.
  Flag(node, "isSleeveAssetOnly", isSleeveAssetOnly);
  Text(node, "shirtGuid", shirtGuid);
  Text(node, "foldedGuid", foldedGuid);
  Text(node, "rightUpperHandGuid", rightUpperHandGuid);
  Text(node, "rightLowerHandGuid", rightLowerHandGuid);
  Text(node, "leftUpperHandGuid", leftUpperHandGuid);
  Text(node, "leftLowerHandGuid", leftLowerHandGuid);
}

// Sleeve entries use images 0 to 2, the last for the empty mark, and show the right arm only. Full
// shirts use images 0 to 4, both arms first and the body last. The folded sprite is read but not
// drawn.
void ShirtAsset::ConfigureItemDisplay(const CellImages& images) {
  if (isSleeveAssetOnly) {
    // An empty sleeve entry is recognised by its name, not by its guids.
    if (assetName == "none") {
      ShowInvisible(At(images, 0));
      ShowInvisible(At(images, 1));
      ShowEmptyMark(At(images, 2));
      return;
    }
    ShowGuid(At(images, 0), rightUpperHandGuid);
    ShowGuid(At(images, 1), rightLowerHandGuid);
    ShowInvisible(At(images, 2));
    return;
  }
  ShowGuid(At(images, 0), leftUpperHandGuid);
  ShowGuid(At(images, 1), leftLowerHandGuid);
  ShowGuid(At(images, 2), rightUpperHandGuid);
  ShowGuid(At(images, 3), rightLowerHandGuid);
  ShowGuid(At(images, 4), shirtGuid);
}

void PantAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "rightUpperLegGuid", rightUpperLegGuid);
  Text(node, "rightLowerLegGuid", rightLowerLegGuid);
  Text(node, "leftUpperLegGuid", leftUpperLegGuid);
  Text(node, "leftLowerLegGuid", leftLowerLegGuid);
  Text(node, "lowerBodyGuid", lowerBodyGuid);
}

void PantAsset::ConfigureItemDisplay(const CellImages& images) {
  // The lower body alone decides whether the entry is empty, by the literal word "none".
  if (lowerBodyGuid == "none") {
    for (size_t i = 0; i < 5; ++i) ShowInvisible(At(images, i));
    ShowEmptyMark(At(images, 5));
    return;
  }
  // Lower legs fill the first images, upper legs the next two and the body the fifth; image 5 is
  // kept for the empty mark.
  ShowGuid(At(images, 0), leftLowerLegGuid);
  ShowGuid(At(images, 1), rightLowerLegGuid);
  ShowGuid(At(images, 2), leftUpperLegGuid);
  ShowGuid(At(images, 3), rightUpperLegGuid);
  ShowGuid(At(images, 4), lowerBodyGuid);
  ShowInvisible(At(images, 5));
}

void DressUpAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "shirtGuid", shirtGuid);
  Text(node, "foldedGuid", foldedGuid);
  Text(node, "rightUpperHandGuid", rightUpperHandGuid);
  Text(node, "rightLowerHandGuid", rightLowerHandGuid);
  Text(node, "rightUpperLegGuid", rightUpperLegGuid);
  Text(node, "rightLowerLegGuid", rightLowerLegGuid);
  Text(node, "leftUpperHandGuid", leftUpperHandGuid);
  Text(node, "leftLowerHandGuid", leftLowerHandGuid);
  Text(node, "leftUpperLegGuid", leftUpperLegGuid);
  Text(node, "leftLowerLegGuid", leftLowerLegGuid);
  Text(node, "lowerBodyGuid", lowerBodyGuid);
  Text(node, "drapeGuid", drapeGuid);
}

void DressUpAsset::ConfigureItemDisplay(const CellImages& images) {
  // The position in this table is the image index: arms in 0 to 3, legs in 4 to 7, then lower
  // body, shirt and drape in 8 to 10. Inserting a piece shifts those after it, so the cell
  // template would have to change too. The folded sprite is left out.
  const std::string* order[] = {&rightUpperHandGuid, &rightLowerHandGuid, &leftUpperHandGuid, &leftLowerHandGuid,
                                &leftUpperLegGuid,   &leftLowerLegGuid,   &rightUpperLegGuid, &rightLowerLegGuid,
                                &lowerBodyGuid,      &shirtGuid,          &drapeGuid};
  // Pieces the outfit lacks still go through ShowGuid, which overwrites what the image showed
  // before.
  for (size_t i = 0; i < std::size(order); ++i) ShowGuid(At(images, i), *order[i]);
}

// --- colours ---

void ColorAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  // A missing or unreadable colour keeps the member's initial value.
  Colour(node, "color", color);
}

void ColorAsset::ConfigureItemDisplay(const CellImages& images) { Tint(At(images, 0), color); }

void GradientColorAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Colour(node, "top", top);
  Colour(node, "mid", mid);
  Colour(node, "bottom", bottom);
}

// Two straight blends that meet at `mid`. 0.25 lies halfway between top and mid, 0.75 halfway
// between mid and bottom, and 0.5 gives exactly `mid`. Values outside 0 to 1 are clamped to the
// end colours.
engine::Color GradientColorAsset::Evaluate(float t) const {
  t = engine::Mathf::Clamp01(t);
  return t <= 0.5f ? engine::Color::Lerp(top, mid, t * 2) : engine::Color::Lerp(mid, bottom, (t - 0.5f) * 2);
}

// The swatch shows the middle of the gradient (the cell has no gradient
// material of its own).
void GradientColorAsset::ConfigureItemDisplay(const CellImages& images) { Tint(At(images, 0), Evaluate(0.5f)); }

// --- factory ---

// --- the pet's items ---

namespace {
// A single sprite in image 0, or the empty mark for "none".
void OneSprite(const CellImages& images, const std::string& guid) {
  // Each branch writes both images, so nothing of the previous entry remains.
  if (CustomizableAsset::IsEmptyGuid(guid)) {
    ShowInvisible(At(images, 0));
    ShowEmptyMark(At(images, 1));
    return;
  }
  ShowGuid(At(images, 0), guid);
  ShowInvisible(At(images, 1));
}
// The picture of a wearable template in image 0, or the empty mark.
void TemplatePicture(const CellImages& images, const std::string& guid) {
  // Unlike TemplateWearAsset, this shows the empty mark also when the template fails to load or
  // has no sprite, and it leaves the image's size and position alone.
  auto tpl = CustomizableAsset::IsEmptyGuid(guid) ? nullptr : AssetLoader::LoadAssetByGUID<IOSimple>(guid);
  auto sprite = tpl ? tpl->GetSprite() : nullptr;
  if (!sprite) {
    ShowInvisible(At(images, 0));
    ShowEmptyMark(At(images, 1));
    return;
  }
  Show(At(images, 0), sprite);
  ShowInvisible(At(images, 1));
}
}  // namespace

// The identifier doubles as the template's guid, so no further field is read from the record.
void BabyDressUpAsset::ConfigureItemDisplay(const CellImages& images) { TemplatePicture(images, identifier); }

void NewBornDressAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "clothGuid", clothGuid);
}
void NewBornDressAsset::ConfigureItemDisplay(const CellImages& images) {
  // A new-born animal's body names a plain sprite rather than a suit template.
  const std::string path = IsEmptyGuid(clothGuid) ? std::string() : AssetLoader::GetPathByGuid(clothGuid);
  // The file ending tells a sprite from a template, and the comparison is case-sensitive. An empty
  // guid yields an empty path, which matches neither ending, so TemplatePicture then draws the
  // empty mark.
  if (path.ends_with(".svg") || path.ends_with(".png")) {
    ShowGuid(At(images, 0), clothGuid);
    ShowInvisible(At(images, 1));
    return;
  }
  TemplatePicture(images, clothGuid);
}

// Fills `templateGuid` as the head and eye wear readers do, from its own key.
void PacifierAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "pacifierGuid", templateGuid);
}

void EarAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "earGuid", earGuid);
}
void EarAsset::ConfigureItemDisplay(const CellImages& images) { OneSprite(images, earGuid); }

void NoseMouthAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "noseGuid", noseGuid);
  Text(node, "mouthGuid", mouthGuid);
}
// The nose stands for the pair: its guid alone picks the picture or the empty mark, and the mouth
// is not drawn.
void NoseMouthAsset::ConfigureItemDisplay(const CellImages& images) { OneSprite(images, noseGuid); }

void PetBodyAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "bodyIdleGuid", bodyIdleGuid);
  Text(node, "bodySitGuid", bodySitGuid);
  Text(node, "leftBackUpperGuid", leftBackUpperGuid);
  Text(node, "leftBackLowerGuid", leftBackLowerGuid);
  Text(node, "rightBackUpperGuid", rightBackUpperGuid);
  Text(node, "rightBackLowerGuid", rightBackLowerGuid);
  Text(node, "leftFrontUpperGuid", leftFrontUpperGuid);
  Text(node, "leftFrontLowerGuid", leftFrontLowerGuid);
  Text(node, "rightFrontUpperGuid", rightFrontUpperGuid);
  Text(node, "rightFrontLowerGuid", rightFrontLowerGuid);
}
// Of the many body parts only the idle body is shown; the sitting body and the legs are just read
// from the record.
void PetBodyAsset::ConfigureItemDisplay(const CellImages& images) { OneSprite(images, bodyIdleGuid); }

void PetShirtAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "shirtGuid", shirtGuid);
  Text(node, "drapeGuid", drapeGuid);
  Text(node, "foldedGuid", foldedGuid);
  Text(node, "leftFrontLegSleeveGuid", leftFrontLegSleeveGuid);
  Text(node, "leftBackLegSleeveGuid", leftBackLegSleeveGuid);
  Text(node, "rightFrontLegSleeveGuid", rightFrontLegSleeveGuid);
}
// Prefers the folded picture and falls back to the worn shirt. When both are empty, the fallback
// is empty too and OneSprite draws the mark.
void PetShirtAsset::ConfigureItemDisplay(const CellImages& images) {
  OneSprite(images, IsEmptyGuid(foldedGuid) ? shirtGuid : foldedGuid);
}

void PetFootWearAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "footWearGuid", footWearGuid);
}
void PetFootWearAsset::ConfigureItemDisplay(const CellImages& images) { TemplatePicture(images, footWearGuid); }

void PetNeckWearAsset::FromJSON(const nlohmann::json& node) {
  WearableAsset::FromJSON(node);
  Text(node, "neckWearGuid", neckWearGuid);
}
void PetNeckWearAsset::ConfigureItemDisplay(const CellImages& images) { TemplatePicture(images, neckWearGuid); }

// Returns null for a record it cannot use, so callers have to check the result before storing it.
// `source` serves only to name the origin in the warnings.
std::shared_ptr<CustomizableAsset> MakeAsset(const nlohmann::json& node, const std::string& source) {
  using Maker = std::function<std::shared_ptr<CustomizableAsset>()>;
  // Built once, on the first call; the makers create a fresh object each time. Keys must match the
  // record's "kind" exactly, including case, and a new asset class cannot be loaded until it has
  // an entry here.
  static const std::map<std::string, Maker> kinds = {
      {"SpriteItemAsset", [] { return std::make_shared<SpriteItemAsset>(); }},
      {"EyeAsset", [] { return std::make_shared<EyeAsset>(); }},
      {"MouthAsset", [] { return std::make_shared<MouthAsset>(); }},
      {"NoseAsset", [] { return std::make_shared<NoseAsset>(); }},
      {"EyebrowsAsset", [] { return std::make_shared<EyebrowsAsset>(); }},
      {"BeardAsset", [] { return std::make_shared<BeardAsset>(); }},
      {"FaceAsset", [] { return std::make_shared<FaceAsset>(); }},
      {"HairAsset", [] { return std::make_shared<HairAsset>(); }},
      {"TailAsset", [] { return std::make_shared<TailAsset>(); }},
      {"HeadWearAsset", [] { return std::make_shared<HeadWearAsset>(); }},
      {"EyeWearAsset", [] { return std::make_shared<EyeWearAsset>(); }},
      {"FootWearAsset", [] { return std::make_shared<FootWearAsset>(); }},
      {"ShirtAsset", [] { return std::make_shared<ShirtAsset>(); }},
      {"PantAsset", [] { return std::make_shared<PantAsset>(); }},
      {"DressUpAsset", [] { return std::make_shared<DressUpAsset>(); }},
      {"ColorAsset", [] { return std::make_shared<ColorAsset>(); }},
      {"GradientColorAsset", [] { return std::make_shared<GradientColorAsset>(); }},
      {"BabyDressUpAsset", [] { return std::make_shared<BabyDressUpAsset>(); }},
      {"PacifierAsset", [] { return std::make_shared<PacifierAsset>(); }},
      {"NewBornDressAsset", [] { return std::make_shared<NewBornDressAsset>(); }},
      {"EarAsset", [] { return std::make_shared<EarAsset>(); }},
      {"NoseMouthAsset", [] { return std::make_shared<NoseMouthAsset>(); }},
      {"PetBodyAsset", [] { return std::make_shared<PetBodyAsset>(); }},
      {"PetShirtAsset", [] { return std::make_shared<PetShirtAsset>(); }},
      {"PetFootWearAsset", [] { return std::make_shared<PetFootWearAsset>(); }},
      {"PetNeckWearAsset", [] { return std::make_shared<PetNeckWearAsset>(); }},
  };
  if (!node.is_object()) {
    engine::Log::Warning(source + ": an item that is no object is skipped");
    return nullptr;
  }
  // A missing or non-string kind stays empty, finds no maker and is reported like an unknown one.
  std::string kind;
  Text(node, "kind", kind);
  auto it = kinds.find(kind);
  if (it == kinds.end()) {
    engine::Log::Warning(source + ": unknown item kind \"" + kind + "\" is skipped");
    return nullptr;
  }
  auto asset = it->second();
  // Fields are read only after the concrete object exists, so its own FromJSON runs, not the base
  // version.
  asset->FromJSON(node);
  return asset;
}

}  // namespace Game::Creators
