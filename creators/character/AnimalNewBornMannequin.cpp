/*
 * Dresses the newborn animal figure from picked assets, colours or a saved record, and writes its
 * look back into a record. The body is a single sprite, so there is no separate garment file and
 * the one record holds everything. Applying a part shows its sprite and stores its GUID; saving
 * combines those GUIDs with the tints on the renderers and the remembered skin tone. Init has to
 * run before hair is applied or the figure is saved, as it samples the starting hair and skin
 * colours.
 */
#include "creators/character/AnimalNewBornMannequin.h"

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

namespace Game::inline Creators {

namespace {

using namespace mannequin_record;

using M = CharacterMannequin;

}  // namespace

void AnimalNewBornMannequin::Init() {
  hairColor = M::ColorOf(frontHair);
  // The face supplies the starting skin tone here, whereas the adult figure samples its lower
  // body.
  skinColor = M::ColorOf(faceSwitchable);
}

// A style with fixed colours is shown with a white tint while hairColor keeps the player's choice,
// so the next editable style gets that colour back.
void AnimalNewBornMannequin::ApplyHair(const HairAsset& a) {
  const engine::Color c = a.canEditColor ? hairColor : engine::Color::white();
  M::Tint(backHair, c);
  M::Tint(frontHair, c);
  M::Show(backHair, M::GetSprite(a.backHairGuid));
  M::Show(frontHair, M::GetSprite(a.foreHairGuid));
  backHairGuid = a.backHairGuid;
  frontHairGuid = a.foreHairGuid;
}

// Stores the colour first-hand for ApplyHair, which reads hairColor and not the renderers when the
// style changes.
void AnimalNewBornMannequin::ApplyHairColor(engine::Color c) {
  hairColor = c;
  M::Tint(backHair, c);
  M::Tint(frontHair, c);
}

// skinColor is what GetCustomizableData writes, so a change of tone has to pass through here to be
// saved.
void AnimalNewBornMannequin::ApplySkinColor(engine::Color c) {
  skinColor = c;
  M::Tint(skinRenderers, c);
}

// True means the category belongs to this figure, even if the asset was null or of another type
// and nothing changed. Shirts, trousers, shoes, eye wear, beards and tails fall to the default and
// give false.
bool AnimalNewBornMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset,
                                                ItemCategoryType category, ItemCategoryType) {
  using T = ItemCategoryType;
  // Picture and stored GUID change together; the record is built from the GUID alone.
  auto sprite = [](Part& part, std::string& stored, const std::string& guid) {
    M::Show(part, M::GetSprite(guid));
    stored = guid;
  };
  switch (category) {
    case T::Face:
      if (auto a = As<FaceAsset>(asset)) sprite(faceSwitchable, faceGuid, a->faceGuid());
      return true;
    case T::Eyes:
      if (auto a = As<EyeAsset>(asset)) sprite(eyeBallSwitchable, eyeGuid, a->eyeBallGuid());
      return true;
    case T::Eyebrows:
      if (auto a = As<EyebrowsAsset>(asset)) sprite(eyebrowSwitchable, eyebrowGuid, a->eyebrowGuid());
      return true;
    case T::Mouth:
      if (auto a = As<MouthAsset>(asset)) sprite(mouthSwitchable, mouthGuid, a->mouthGuid());
      return true;
    case T::Nose:
      if (auto a = As<NoseAsset>(asset)) sprite(noseSwitchable, noseGuid, a->noseGuid());
      return true;
    case T::Hair:
      if (auto a = As<HairAsset>(asset)) ApplyHair(*a);
      return true;
    case T::HeadWear:
      if (auto a = As<HeadWearAsset>(asset)) {
        // Head wear is looked up as a template, and SetCustomizableData must do the same with the
        // stored GUID.
        M::Show(headWear, M::GetTemplateSprite(a->headWearGuid()));
        headWearGuid = a->headWearGuid();
      }
      return true;
    // The body is a plain sprite, not a suit template.
    case T::NewBornBody:
      if (auto a = As<NewBornDressAsset>(asset)) sprite(bodySwitchable, bodyGuid, a->clothGuid);
      return true;
    case T::Ear:
      if (auto a = As<EarAsset>(asset)) {
        // Looked up once and shown on both ears, with one GUID stored for the pair.
        auto s = M::GetSprite(a->earGuid);
        M::Show(lEarSwitchable, s);
        M::Show(rEarSwitchable, s);
        earGuid = a->earGuid;
      }
      return true;
    case T::Horn:
      if (auto a = As<SpriteItemAsset>(asset)) sprite(hornSwitchable, hornGuid, a->spriteGuid);
      return true;
    default: return false;
  }
}

// There is no face colour of its own here: a face colour request returns false, and skin tone
// reaches the renderers listed in skinRenderers. Hair and eyebrow colours are also put into the
// static appliedColor of their asset class.
bool AnimalNewBornMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                             ItemCategoryType) {
  using T = ItemCategoryType;
  auto a = As<ColorAsset>(asset);
  switch (category) {
    case T::Eyebrows:
      if (a) {
        EyebrowsAsset::appliedColor = a->color;
        M::Tint(eyebrowSwitchable, a->color);
      }
      return true;
    case T::Hair:
      if (a) {
        HairAsset::appliedColor = a->color;
        ApplyHairColor(a->color);
      }
      return true;
    case T::SkinTone:
      if (a) ApplySkinColor(a->color);
      return true;
    default: return false;
  }
}

// Copies this figure's tints into values shared by all mannequins. BeardAsset::appliedColor is
// left as it is, since this figure has no beard.
void AnimalNewBornMannequin::UpdateWearableAssetColor() {
  HairAsset::appliedColor = M::ColorOf(frontHair);
  EyebrowsAsset::appliedColor = M::ColorOf(eyebrowSwitchable);
}

// Styles are picked first and colours last, so that the random hair colour is not replaced when
// ApplyHair tints the new style. The eyebrow tint is put straight on the renderer, from which the
// record later reads it.
void AnimalNewBornMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  auto pick = [&](T t, bool pickOrFirst) {
    // No asset for a category means the part stays as it was.
    if (auto a = m.RandomWearable<WearableAsset>(t, pickOrFirst)) ApplyWearableAsset(a, t, t);
  };
  for (T t : {T::Face, T::Eyes, T::Eyebrows, T::Mouth, T::Nose, T::Ear, T::Horn, T::Hair, T::NewBornBody})
    pick(t, false);
  pick(T::HeadWear, true);
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) M::Tint(eyebrowSwitchable, a->color);
  if (auto a = m.RandomColor<ColorAsset>(T::Hair)) ApplyHairColor(a->color);
  // The first 30 skin tones, or all of a shorter list.
  if (auto a = m.RandomColor<ColorAsset>(T::SkinTone, 0, 30)) ApplySkinColor(a->color);
}

// --- the record ---

CustomizableData AnimalNewBornMannequin::GetCustomizableData() {
  // The identifier is created once, so saving the same newborn again doesn't produce a second
  // character.
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  // Without a GUID the whole node is null and the part's tint isn't saved either.
  auto colorNode = [](const char* key, const std::string& guid, const Part& part) -> nlohmann::json {
    if (guid.empty()) return nullptr;
    return {{key, guid}, {"color", SkinColorText::Format(M::ColorOf(part))}};
  };
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)}};
  // The names have to agree with those read in SetCustomizableData. Colours come from two places:
  // hair, face and eyebrows from their renderers, the skin tone from skinColor. The body node
  // carries a GUID and no colour.
  nlohmann::json skin = {
      {"hairHandler",
       {{"backHair", TextOrNull(backHairGuid)},
        {"foreHair", TextOrNull(frontHairGuid)},
        {"color", SkinColorText::Format(M::ColorOf(frontHair))}}},
      {"eyeHandler", {{"eyeBall", TextOrNull(eyeGuid)}}},
      {"mouthHandler", GuidNode(mouthGuid, "mouth")},
      {"noseHandler", GuidNode(noseGuid, "nose")},
      {"faceHandler", colorNode("face", faceGuid, faceSwitchable)},
      {"earHandler", GuidNode(earGuid, "ear")},
      // No horn chosen is written as none: the room's figure may have one of its own.
      {"hornHandler", {{"horn", hornGuid.empty() ? std::string("none") : hornGuid}}},
      {"eyebrowHandler", colorNode("eyebrow", eyebrowGuid, eyebrowSwitchable)},
      {"bodyHandler", GuidNode(bodyGuid, "body")},
      {"bodyColorHandler", {{"color", SkinColorText::Format(skinColor)}}}};
  // Built anew on each call, so nothing from a previous save or choice remains in it.
  characterCustomizedData = nlohmann::json::object();
  characterCustomizedData["wearables"] = std::move(wearables);
  characterCustomizedData["skin"] = std::move(skin);
  characterCustomizedData["MannequinGuid"] = mannequinGuid;
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

// Restores the figure from a record and adopts its identifier, so that a later save updates the
// same character.
void AnimalNewBornMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  const nlohmann::json& wear = Entry(node, "wearables");
  // Assigned even if the record has no head wear, so that the GUID of a previously loaded
  // character isn't saved into this one.
  headWearGuid = TextOf(Entry(wear, "headWear"), "guid");
  M::Show(headWear, M::GetTemplateSprite(headWearGuid));

  const nlohmann::json& skin = Entry(node, "skin");
  M::ReadSkinPart(Entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  M::ReadSkinPart(Entry(skin, "noseHandler"), "nose", noseSwitchable, noseGuid);
  M::ReadSkinPart(Entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  M::ReadSkinPart(Entry(skin, "faceHandler"), "face", faceSwitchable, faceGuid);
  M::ReadSkinPart(Entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  // One stored ear for both.
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", lEarSwitchable, earGuid);
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", rEarSwitchable, earGuid);
  M::ReadSkinPart(Entry(skin, "hornHandler"), "horn", hornSwitchable, hornGuid);
  const nlohmann::json& hair = Entry(skin, "hairHandler");
  M::ReadSkinPart(hair, "backHair", backHair, backHairGuid);
  M::ReadSkinPart(hair, "foreHair", frontHair, frontHairGuid);
  engine::Color c;
  // The colour is used only when the text parses. ApplyHairColor also remembers it for styles
  // picked later.
  if (hair.is_object() && hair.contains("color") && ParseColorText(hair["color"], c)) ApplyHairColor(c);
  M::ReadSkinPart(Entry(skin, "bodyHandler"), "body", bodySwitchable, bodyGuid);
  const nlohmann::json& body = Entry(skin, "bodyColorHandler");
  // A tone that doesn't parse, or whose alpha is under 0.5, is ignored and the earlier skinColor
  // stays; the same happens when there are no skin renderers to tint.
  if (body.is_object() && body.contains("color") && !skinRenderers.empty() && ParseColorText(body["color"], c) &&
      c.a >= 0.5f)
    ApplySkinColor(c);
}

// Nothing of its own but the slot file.
void AnimalNewBornMannequin::ResetCharacter() {
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
}

// Parts without a sprite are left out, but the face colour is sent regardless. Category_04 carries
// the body sprite's name here, where the adult figure sends its dress name. Eyebrows go by name
// alone, and only the front hair has its colour added after an underscore.
void AnimalNewBornMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  auto named = [&](const char* param, const Part& p) {
    if (auto s = M::SpriteOf(p)) send(param, s->name());
  };
  named("Category_04", bodySwitchable);
  named("Category_06", headWear);
  send("Category_08", AnalyticsColor(M::ColorOf(faceSwitchable)));
  named("Category_09", eyeBallSwitchable);
  named("Category_10", mouthSwitchable);
  named("Category_11", eyebrowSwitchable);
  named("Category_12", noseSwitchable);
  if (auto s = M::SpriteOf(frontHair)) send("Category_13", s->name() + "_" + AnalyticsColor(M::ColorOf(frontHair)));
}

// The keys are tied to the stored data, not to the member names, so renaming a member must leave
// its key unchanged.
void AnimalNewBornMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f.refs("backHair", backHair);
  f.refs("frontHair", frontHair);
  f.refs("eyeBallSwitchable", eyeBallSwitchable);
  f.refs("faceSwitchable", faceSwitchable);
  f.refs("mouthSwitchable", mouthSwitchable);
  f.refs("noseSwitchable", noseSwitchable);
  f.refs("eyebrowSwitchable", eyebrowSwitchable);
  f.refs("bodySwitchable", bodySwitchable);
  f.refs("lEarSwitchable", lEarSwitchable);
  f.refs("rEarSwitchable", rEarSwitchable);
  f.refs("hornSwitchable", hornSwitchable);
  f.refs("headWear", headWear);
  f.refs("skinRenderers", skinRenderers);
}

}  // namespace Game::Creators
