/*
 * Dresses the toddler figure by swapping sprites and tints on its parts, and turns the result into
 * a JSON record and back. A chosen item arrives through ApplyWearableAsset, is sorted by category,
 * changes the parts and leaves its guid in a field. GetCustomizableData builds the record from
 * those guids and from the colours on the renderers; SetCustomizableData replays a record onto the
 * parts. Parts and guids have to change together, or the saved figure differs from the one on
 * screen.
 */
#include "creators/character/BabyMannequin.h"

#include <cstdio>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CreatorAnalytics.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/detail/MannequinRecordText.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/BabyBodyWear.h"
#include "characters/wearables/wear/FootWear.h"

namespace Game::inline Creators {

namespace {

using namespace mannequin_record;

}  // namespace

// The guid is kept before the template is looked up, so the record names the requested garment
// even when nothing loads and the result is false.
bool BabyMannequin::ApplyToddlerGarment(const std::string& templateGuid) {
  bodyWearPrefabGuid = templateGuid;
  auto* tpl = CustomizableAsset::IsEmptyGuid(templateGuid)
                  ? nullptr
                  : AssetLoader::LoadCataloguedAsset<BabyBodyWear>(templateGuid);
  if (!tpl) return false;
  // The parts are overwritten one after another without asking which of them the garment has, so a
  // wing, tail or drape of the previous garment is replaced too. The template itself is only read.
  const GarmentSprites& g = tpl->parts;
  Show(rUHandSwitchable, g.rightUpperHand);
  Show(rLHandSwitchable, g.rightLowerHand);
  Show(lUHandSwitchable, g.leftUpperHand);
  Show(lLHandSwitchable, g.leftLowerHand);
  Show(shirtSwitchable, g.shirt);
  Show(rULegSwitchable, g.rightUpperLeg);
  Show(rLLegSwitchable, g.rightLowerLeg);
  Show(lULegSwitchable, g.leftUpperLeg);
  Show(lLLegSwitchable, g.leftLowerLeg);
  Show(wing, g.wing);
  Show(tail, g.tail);
  Show(clothHeadWear, g.headWear);
  Show(drapeSwitchable, g.drape);
  return true;
}

// Three outcomes: the item with the identifier "none" clears both feet, a template that loads
// dresses them and plays the shoe animation, and a guid that is empty or does not load leaves the
// feet as they are. The identifier is tested first, so "none" does not reach the loader.
void BabyMannequin::ApplyToddlerShoes(const FootWearAsset& a) {
  if (a.identifier == "none") {
    Show(rShoe, nullptr);
    Show(lShoe, nullptr);
  } else if (FootWear* tpl = CustomizableAsset::IsEmptyGuid(a.footWearGuid)
                                  ? nullptr
                                  : AssetLoader::LoadCataloguedAsset<FootWear>(a.footWearGuid)) {
    // One sprite serves both feet, the template's right one. A template without RFoot gives null,
    // which goes to the feet just as "none" does.
    auto shoe = tpl->RFoot ? tpl->RFoot->sprite() : nullptr;
    Show(rShoe, shoe);
    Show(lShoe, shoe);
    PlayAnimation(ItemCategoryType::Shoes);
  }
  // Outside the branches, so that "none" also replaces the guid of the shoes taken off.
  footWearGuid = a.footWearGuid;
}

// For a single category the result tells whether the toddler has it, not whether an item went on:
// an asset of another class fails the cast, changes nothing and still returns true. Face and Hair
// are groups and pass the choice on by sub-category.
bool BabyMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                       ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  switch (category) {
    case T::Face:
    case T::Hair: return ApplyWearableAsset(asset, subCategory);
    case T::Eyes:
      if (auto a = As<EyeAsset>(asset)) ApplyEye(a->eyeBallGuid());
      return true;
    case T::Eyebrows:
      if (auto a = As<EyebrowsAsset>(asset)) ApplyEyebrow(a->eyebrowGuid());
      return true;
    case T::Mouth:
      if (auto a = As<MouthAsset>(asset)) ApplyMouth(a->mouthGuid());
      return true;
    case T::Dress:
      if (auto a = As<BabyDressUpAsset>(asset)) ApplyToddlerGarment(a->identifier);
      return true;
    case T::Shoes:
      if (auto a = As<FootWearAsset>(asset)) ApplyToddlerShoes(*a);
      return true;
    case T::EyeWear:
      if (auto a = As<EyeWearAsset>(asset)) ApplyEyeWear(a->eyeWearGuid());
      return true;
    case T::HeadWear:
      if (auto a = As<HeadWearAsset>(asset)) ApplyHeadWear(a->headWearGuid());
      return true;
    case T::FrontHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyFrontHair(*a);
      // With FrontHair as the sub-category too, no animation is started here.
      if (subCategory != T::FrontHair) PlayAnimation(subCategory);
      return true;
    case T::Pacifier:
      if (auto a = As<PacifierAsset>(asset)) {
        Show(pacifier, GetTemplateSprite(a->pacifierGuid()));
        pacifierGuid = a->pacifierGuid();
      }
      return true;
    default: return false;
  }
}

// Traced for Face with Eyes: the call comes here, goes back to the longer overload as (Eyes, Eyes)
// and ends in ApplyEye. The overloads call each other, and this ends only because Face and Hair
// are not among the cases passed back; adding either would recurse without end.
bool BabyMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  switch (subCategory) {
    case T::Eyes:
    case T::Eyebrows:
    case T::Mouth: return ApplyWearableAsset(asset, subCategory, subCategory);
    case T::FrontHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyFrontHair(*a);
      return true;
    default: return false;  // the skin tone among them: colours only
  }
}

bool BabyMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                    ItemCategoryType subCategory) {
  return ApplyLittleOnesColorAsset(asset, category, subCategory);
}

void BabyMannequin::UpdateWearableAssetColor() { UpdateLittleOnesAssetColor(); }

// A pick is null for an empty list or an item of another class, and then that part stays as it is.
// The flag is true for head wear and eye wear alone, so the first entry of those lists comes up
// about half the time. The pacifier and the front hair's shape are not drawn at all.
void BabyMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  if (auto a = m.RandomWearable<EyeAsset>(T::Eyes, false)) ApplyEye(a->eyeBallGuid());
  if (auto a = m.RandomWearable<EyebrowsAsset>(T::Eyebrows, false)) ApplyEyebrow(a->eyebrowGuid());
  if (auto a = m.RandomWearable<MouthAsset>(T::Mouth, false)) ApplyMouth(a->mouthGuid());
  if (auto a = m.RandomWearable<BabyDressUpAsset>(T::Dress, false)) ApplyToddlerGarment(a->identifier);
  if (auto a = m.RandomWearable<FootWearAsset>(T::Shoes, false)) ApplyToddlerShoes(*a);
  if (auto a = m.RandomWearable<HeadWearAsset>(T::HeadWear, true)) ApplyHeadWear(a->headWearGuid());
  if (auto a = m.RandomWearable<EyeWearAsset>(T::EyeWear, true)) ApplyEyeWear(a->eyeWearGuid());
  // The colours come after the shapes, so the eyebrow just drawn gets the new colour.
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) SetEyebrowColor(a->color);
  // The toddler's hair colour tints only the front hair.
  if (auto a = m.RandomColor<ColorAsset>(T::Hair)) {
    hairColor = a->color;
    Tint(frontHair, a->color);
  }
  // The first 30 skin tones, or all of a shorter list.
  if (auto a = m.RandomColor<ColorAsset>(T::SkinTone, 0, 30)) ApplySkinColor(a->color);
}

CustomizableData BabyMannequin::GetCustomizableData() {
  // The guid is made on the first call and then kept, so later saves of this mannequin reuse the
  // same name instead of starting another character.
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)},
                              {"eyeWear", GuidNode(eyeWearGuid)},
                              {"footWear", GuidNode(footWearGuid)},
                              {"bodyWear", GuidNode(bodyWearPrefabGuid)},
                              {"pacifier", GuidNode(pacifierGuid)}};
  // A figure without an eyebrow guid is recorded as null rather than as an object holding only a
  // colour.
  nlohmann::json eyebrow = nullptr;
  if (!eyebrowGuid.empty()) eyebrow = {{"eyebrow", eyebrowGuid}, {"color", SkinColorText::Format(ColorOf(eyebrowSwitchable))}};
  // Hair and eyebrow colours are read from the renderers, so the record holds the tint on show;
  // the skin tone comes from the skinColor field.
  nlohmann::json skin = {
      {"hairHandler", {{"foreHair", TextOrNull(frontHairGuid)}, {"foreHairData", HairMaterialRecord(frontHair)},
                       {"color", SkinColorText::Format(ColorOf(frontHair))}}},
      {"eyeHandler", {{"eyeBall", TextOrNull(eyeGuid)}}},
      {"mouthHandler", GuidNode(mouthGuid, "mouth")},
      {"eyebrowHandler", eyebrow},
      {"bodyColorHandler", {{"color", SkinColorText::Format(skinColor)}}}};
  characterCustomizedData = nlohmann::json::object();
  characterCustomizedData["wearables"] = std::move(wearables);
  characterCustomizedData["skin"] = std::move(skin);
  characterCustomizedData["MannequinGuid"] = mannequinGuid;
  characterCustomizedData["CharacterName"] = characterName_;
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

void BabyMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  characterName_ = TextOf(node, "CharacterName");
  const nlohmann::json& wear = Entry(node, "wearables");
  // For the parts that need a single sprite. The stored guid is overwritten with whatever the
  // record gives, so an item worn before the call does not linger in the field.
  auto slotItem = [&](const char* key, Part& part, std::string& stored) {
    stored = TextOf(Entry(wear, key), "guid");
    Show(part, GetTemplateSprite(stored));
  };
  slotItem("headWear", headWear, headWearGuid);
  slotItem("eyeWear", eyeWear, eyeWearGuid);
  slotItem("pacifier", pacifier, pacifierGuid);
  // Shoes skip slotItem because their guid names a template with a foot renderer, not a sprite.
  // When the record has none, or it does not load, the present shoes and their guid stay.
  const std::string shoes = TextOf(Entry(wear, "footWear"), "guid");
  if (!CustomizableAsset::IsEmptyGuid(shoes))
    if (FootWear* tpl = AssetLoader::LoadCataloguedAsset<FootWear>(shoes)) {
      auto shoe = tpl->RFoot ? tpl->RFoot->sprite() : nullptr;
      Show(rShoe, shoe);
      Show(lShoe, shoe);
      footWearGuid = tpl->PrefabGuid().empty() ? shoes : tpl->PrefabGuid();
    }
  // Without a "bodyWear" entry the template keeps its own garment.
  if (wear.is_object() && wear.contains("bodyWear")) {
    const std::string garment = TextOf(wear["bodyWear"], "guid");
    if (!garment.empty()) bodyWearPrefabGuid = garment;
    if (!CustomizableAsset::IsEmptyGuid(garment)) ApplyToddlerGarment(garment);
  }
  const nlohmann::json& skin = Entry(node, "skin");
  ReadSkinPart(Entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  ReadSkinPart(Entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  ReadSkinPart(Entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  const nlohmann::json& hair = Entry(skin, "hairHandler");
  frontHairGuid = TextOf(hair, "foreHair");
  if (auto s = GetSprite(frontHairGuid)) Show(frontHair, s);
  // The sprite goes on first, then the material, then the colour. A colour that is absent or does
  // not parse leaves hairColor and the tint alone.
  ReadHairMaterial(Entry(hair, "foreHairData"), frontHair);
  engine::Color c;
  if (hair.is_object() && hair.contains("color") && hair["color"].is_string() &&
      SkinColorText::TryParse(hair["color"].get<std::string>(), c)) {
    hairColor = c;
    Tint(frontHair, c);
  }
  const nlohmann::json& body = Entry(skin, "bodyColorHandler");
  // A tone with an alpha below 0.5 is ignored and the present one stays: 0.4 is dropped, 0.5 is
  // applied.
  if (body.is_object() && body.contains("color") && body["color"].is_string() && !skinRenderers.empty() &&
      SkinColorText::TryParse(body["color"].get<std::string>(), c) && c.a >= 0.5f)
    ApplySkinColor(c);
}

// The garment is a template, so only the slot file goes.
void BabyMannequin::ResetCharacter() {
  // A mannequin that was never saved or loaded has no guid, and so nothing to destroy. The guid
  // itself is kept, so the next save goes under the same name.
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
}

void BabyMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  // A part without a sprite sends no event, here and in tinted below. With a tint the value is the
  // sprite's name, an underscore and the colour text, as in "curl_" followed by the colour.
  auto named = [&](const char* param, const Part& p) {
    if (auto s = SpriteOf(p)) send(param, s->name());
  };
  auto tinted = [&](const char* param, const Part& p) {
    if (auto s = SpriteOf(p)) send(param, s->name() + "_" + AnalyticsColor(ColorOf(p)));
  };
  named("Category_01", shirtSwitchable);
  // The left shoe stands for the pair, as both feet show the same sprite.
  named("Category_05", lShoe);
  named("Category_06", headWear);
  named("Category_07", eyeWear);
  named("Category_16", pacifier);
  tinted("Category_17", frontHair);
  send("Category_12", AnalyticsColor(ColorOf(faceSwitchable)));
  named("Category_13", eyeBallSwitchable);
  named("Category_14", mouthSwitchable);
  tinted("Category_15", eyebrowSwitchable);
}

void BabyMannequin::SerializeFields(engine::Fields& f) {
  CharacterMannequin::SerializeFields(f);
  f.refs("clothHeadWear", clothHeadWear);
  f.refs("pacifier", pacifier);
}

}  // namespace Game::Creators
