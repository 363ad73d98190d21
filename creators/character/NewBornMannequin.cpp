/*
 * Dresses the new-born figure and converts it to and from its slot record. A chosen item passes
 * through the category switch to a step that changes the shown part, and in most cases the GUID
 * kept beside it. GetCustomizableData builds the record from those GUIDs and from the colours the
 * parts currently show; SetCustomizableData puts the same keys back on the figure. GUIDs and
 * pictures must therefore change together, or a saved slot will differ from what was on screen.
 */
#include "creators/character/NewBornMannequin.h"

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CreatorAnalytics.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/detail/MannequinRecordText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/NewBornBabyWear.h"

namespace Game::inline Creators {

using namespace mannequin_record;

// Returns false for "", "none" or a template that does not load, and then leaves both the shown
// cloth and bodyWearGuid as they were. The GUID is set only once the template's shirt is shown.
bool NewBornMannequin::ApplySuit(const std::string& clothGuid) {
  auto* tpl = CustomizableAsset::IsEmptyGuid(clothGuid)
                  ? nullptr
                  : AssetLoader::LoadCataloguedAsset<NewBornBabyWear>(clothGuid);
  if (!tpl) return false;
  Show(cloth, tpl->shirt);
  bodyWearGuid = clothGuid;
  return true;
}

bool NewBornMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                          ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  switch (category) {
    case T::Face:
    // Face and Hair are only groups, so the sub-category decides. Face with Eyes goes through the
    // two-argument overload and comes back here as Eyes with Eyes, which reaches ApplyEye.
    case T::Hair: return ApplyWearableAsset(asset, subCategory);
    case T::Eyes:
      // The result is true even when the asset is not an EyeAsset and nothing changes: it reports
      // that the category is handled here, not that the figure changed. The other part cases do
      // the same.
      if (auto a = As<EyeAsset>(asset)) ApplyEye(a->eyeBallGuid());
      return true;
    case T::Eyebrows:
      if (auto a = As<EyebrowsAsset>(asset)) ApplyEyebrow(a->eyebrowGuid());
      return true;
    case T::Mouth:
      if (auto a = As<MouthAsset>(asset)) ApplyMouth(a->mouthGuid());
      return true;
    case T::Dress:
      if (auto a = As<NewBornDressAsset>(asset)) ApplySuit(a->clothGuid);
      return true;
    case T::HeadWear:
      if (auto a = As<HeadWearAsset>(asset)) ApplyHeadWear(a->headWearGuid());
      return true;
    case T::FrontHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyFrontHair(*a);
      return true;
    case T::Pacifier:
      if (auto a = As<PacifierAsset>(asset)) {
        Show(pacifier, GetTemplateSprite(a->pacifierGuid()));
        // Kept beside the picture because the record stores the GUID, not the sprite.
        pacifierGuid = a->pacifierGuid();
      }
      return true;
    default: return false;
  }
}

bool NewBornMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  switch (subCategory) {
    case T::Eyes:
    case T::Eyebrows:
    case T::Mouth:
    // Passes the sub-category on as the category. Only kinds with a case of their own may be
    // listed here: adding Face or Hair would make the two overloads call each other without end.
    case T::FrontHair: return ApplyWearableAsset(asset, subCategory, subCategory);
    default: return false;
  }
}

bool NewBornMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                       ItemCategoryType subCategory) {
  return ApplyLittleOnesColorAsset(asset, category, subCategory);
}

void NewBornMannequin::UpdateWearableAssetColor() { UpdateLittleOnesAssetColor(); }

void NewBornMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  // Each pick stands alone: when one yields nothing, that part stays as it was and the next is
  // still tried.
  if (auto a = m.RandomWearable<EyeAsset>(T::Eyes, false)) ApplyEye(a->eyeBallGuid());
  if (auto a = m.RandomWearable<EyebrowsAsset>(T::Eyebrows, false)) ApplyEyebrow(a->eyebrowGuid());
  if (auto a = m.RandomWearable<MouthAsset>(T::Mouth, false)) ApplyMouth(a->mouthGuid());
  if (auto a = m.RandomWearable<SpriteItemAsset>(T::FrontHair, false)) ApplyFrontHair(*a);
  if (auto a = m.RandomWearable<NewBornDressAsset>(T::Dress, false)) ApplySuit(a->clothGuid);
  if (auto a = m.RandomWearable<HeadWearAsset>(T::HeadWear, true)) ApplyHeadWear(a->headWearGuid());
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) SetEyebrowColor(a->color);
  // The new-born's hair colour tints only the front hair.
  if (auto a = m.RandomColor<ColorAsset>(T::Hair)) {
    // Both are set together because the record reads the colour from the front hair part, not from
    // hairColor.
    hairColor = a->color;
    Tint(frontHair, a->color);
  }
  // The first 30 skin tones, or all of a shorter list.
  if (auto a = m.RandomColor<ColorAsset>(T::SkinTone, 0, 30)) ApplySkinColor(a->color);
}

CustomizableData NewBornMannequin::GetCustomizableData() {
  // The first call creates the identity, "CustomCharacters/" plus a new GUID. Later calls reuse
  // it, so saving again goes to the same slot.
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)},
                              {"pacifier", GuidNode(pacifierGuid)},
                              {"bodyWear", GuidNode(bodyWearGuid)}};
  nlohmann::json eyebrow = nullptr;
  // With no eyebrow chosen the whole entry stays null, and the eyebrow colour is not recorded
  // either.
  if (!eyebrowGuid.empty())
    eyebrow = {{"eyebrow", eyebrowGuid}, {"color", SkinColorText::Format(ColorOf(eyebrowSwitchable))}};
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
  // prefabGuid travels beside the record and not in it, yet SetCustomizableData expects to find it
  // in the node as "PrefabGuid".
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

// Rebuilds the figure from a slot's record, with guid becoming its identity. The keys must match
// those GetCustomizableData writes.
void NewBornMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  const nlohmann::json& wear = Entry(node, "wearables");
  auto slotItem = [&](const char* key, Part& part, std::string& stored) {
    // An absent or null entry stores "", so no GUID from an earlier record remains.
    stored = TextOf(Entry(wear, key), "guid");
    Show(part, GetTemplateSprite(stored));
  };
  slotItem("headWear", headWear, headWearGuid);
  slotItem("pacifier", pacifier, pacifierGuid);
  if (wear.is_object() && wear.contains("bodyWear")) {
    const std::string suit = TextOf(wear["bodyWear"], "guid");
    // Stored before the suit is tried, so a suit whose template does not load keeps its GUID and
    // is written back by the next save. If the key is missing altogether, the current suit and
    // GUID stay.
    bodyWearGuid = suit;
    if (!CustomizableAsset::IsEmptyGuid(suit)) ApplySuit(suit);
  }
  const nlohmann::json& skin = Entry(node, "skin");
  ReadSkinPart(Entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  ReadSkinPart(Entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  ReadSkinPart(Entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  const nlohmann::json& hair = Entry(skin, "hairHandler");
  frontHairGuid = TextOf(hair, "foreHair");
  // Without a sprite the front hair keeps its current picture, though frontHairGuid already holds
  // the recorded text.
  if (auto s = GetSprite(frontHairGuid)) Show(frontHair, s);
  ReadHairMaterial(Entry(hair, "foreHairData"), frontHair);
  engine::Color c;
  if (hair.is_object() && hair.contains("color") && ParseColorText(hair["color"], c)) {
    hairColor = c;
    // Comes after ReadHairMaterial, so the recorded colour is the last one put on the front hair.
    Tint(frontHair, c);
  }
  const nlohmann::json& body = Entry(skin, "bodyColorHandler");
  // The order of the tests matters: c may still hold the hair colour until ParseColorText fills
  // it, so alpha is checked last. A skin colour with alpha below half is skipped: "FFCC9900"
  // leaves the skin alone, "FFCC99FF" is applied.
  if (body.is_object() && body.contains("color") && !skinRenderers.empty() && ParseColorText(body["color"], c) &&
      c.a >= 0.5f)
    ApplySkinColor(c);
}

// The suit is a template, so only the slot file goes.
void NewBornMannequin::ResetCharacter() {
  // An empty identity means no slot was ever assigned, so there is nothing to delete. The identity
  // itself is kept, and a later save uses the same path.
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
}

void NewBornMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  auto named = [&](const char* param, const Part& p) {
    // Reports the name of the sprite on show, not the stored GUID, and sends nothing for a part
    // without a sprite.
    if (auto s = SpriteOf(p)) send(param, s->name());
  };
  named("Category_06", headWear);
  // Joins name and colour in one value, to which SendCreatorEvent then adds the figure's kind.
  if (auto s = SpriteOf(frontHair)) send("Category_13", s->name() + "_" + AnalyticsColor(ColorOf(frontHair)));
  named("Category_16", pacifier);
  named("Category_04", cloth);
  // The skin tone is read from the face part and sent without a sprite check, so this event goes
  // out on each call.
  send("Category_08", AnalyticsColor(ColorOf(faceSwitchable)));
  named("Category_09", eyeBallSwitchable);
  named("Category_10", mouthSwitchable);
  named("Category_11", eyebrowSwitchable);
}

void NewBornMannequin::SerializeFields(engine::Fields& f) {
  CharacterMannequin::SerializeFields(f);
  f.refs("pacifier", pacifier);
  f.refs("cloth", cloth);
}

}  // namespace Game::Creators
