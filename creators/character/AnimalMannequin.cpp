/*
 * Puts picked assets, colours and saved records onto the animal figure's renderers and turns the
 * dressed figure back into a record. Applying an asset shows its sprite and remembers its GUID.
 * The record is later built from those GUIDs, while most colours are read back from the renderers.
 * Garments take a second path: their sprite GUIDs gather in a JSON object that is saved as a file
 * of its own, and the record holds a reference to that file. Init must run before the first hair
 * style or save, because both use the colours it samples.
 */
#include "creators/character/AnimalMannequin.h"

#include <cstdio>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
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
#include "characters/wearables/wear/FootWear.h"

namespace Game::inline Creators {

namespace {

using namespace mannequin_record;

using M = CharacterMannequin;

}  // namespace

// Takes the starting colours from the authored tints. Without this both stay white, so ApplyHair
// would bleach an editable style and the record would store a white skin tone.
void AnimalMannequin::Init() {
  hairColor = M::ColorOf(frontHair);
  skinColor = M::ColorOf(lowerBodySwitchable);
}

// A default-constructed json is null, not an object, so the first access creates the object. Later
// calls return the same one, and keys add up over several garments: a shirt followed by trousers
// leaves the keys of both. The PreferredGuid set here is only a starting value, which
// SaveCustomBodyWear replaces once the file has a path.
nlohmann::json& AnimalMannequin::BodyWearCustomizedData() {
  if (!bodyWearCustomizedData_.is_object())
    bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", BodyWearPreferredGuid()}};
  return bodyWearCustomizedData_;
}

// Three cases. An empty GUID changes nothing, so the part keeps its picture and its noted value.
// "none" is noted and gives the renderer a null sprite. Any other GUID is noted and its sprite is
// looked up. The note is what gets saved, so a part has to be cleared with "none", not with an
// empty string.
void AnimalMannequin::GetBodyWearSprite(const char* key, const std::string& guid, Part& part) {
  if (guid.empty()) return;
  BodyWearCustomizedData()[key] = guid;
  M::Show(part, guid == "none" ? nullptr : M::GetSprite(guid));
}

// Maps a key of the body-wear file to this figure's renderers. The table holds member pointers,
// not addresses, so one static table serves every instance. Keys are compared exactly, "shirt" in
// lower case but "Lower" with a capital, and must match kPartKeys and the keys the Apply methods
// pass. An unknown key gives null.
Part* AnimalMannequin::PartOfKey(const std::string& key) {
  static const std::pair<const char*, Part AnimalMannequin::*> table[] = {
      {"RHand", &AnimalMannequin::rHandSwitchable},     {"LHand", &AnimalMannequin::lHandSwitchable},
      {"shirt", &AnimalMannequin::shirtSwitchable},     {"Lower", &AnimalMannequin::lowerBodySwitchable},
      {"RLeg", &AnimalMannequin::rLegSwitchable},       {"LLeg", &AnimalMannequin::lLegSwitchable},
      {"Drape", &AnimalMannequin::drapeSwitchable}};
  for (const auto& [k, member] : table)
    if (key == k) return &(this->*member);
  return nullptr;
}

// One renderer per arm and per leg: the right upper part serves both sides.
void AnimalMannequin::ApplyShirt(const ShirtAsset& a) {
  GetBodyWearSprite("RHand", a.rightUpperHandGuid, rHandSwitchable);
  GetBodyWearSprite("LHand", a.rightUpperHandGuid, lHandSwitchable);
  GetBodyWearSprite("shirt", a.shirtGuid, shirtSwitchable);
  // The folded picture has no renderer here, so it goes straight into the data. Unlike the three
  // calls above, an empty GUID does overwrite the earlier value.
  BodyWearCustomizedData()["folded"] = a.foldedGuid;
}

void AnimalMannequin::ApplyPant(const PantAsset& a) {
  GetBodyWearSprite("RLeg", a.rightUpperLegGuid, rLegSwitchable);
  GetBodyWearSprite("LLeg", a.rightUpperLegGuid, lLegSwitchable);
  GetBodyWearSprite("Lower", a.lowerBodyGuid, lowerBodySwitchable);
  // The drape is removed with an explicit "none" so that the removal is saved too. The key left
  // over from an earlier drape would otherwise bring it back on the next load.
  GetBodyWearSprite("Drape", "none", drapeSwitchable);
}

// Writes all seven part keys and so replaces a shirt, trousers or drape worn before. A part the
// dress leaves empty is skipped by GetBodyWearSprite and keeps what it had; a dress without a
// drape must say "none" to take one off.
void AnimalMannequin::ApplyDress(const DressUpAsset& a) {
  GetBodyWearSprite("RHand", a.rightUpperHandGuid, rHandSwitchable);
  GetBodyWearSprite("LHand", a.rightUpperHandGuid, lHandSwitchable);
  GetBodyWearSprite("shirt", a.shirtGuid, shirtSwitchable);
  GetBodyWearSprite("RLeg", a.rightUpperLegGuid, rLegSwitchable);
  GetBodyWearSprite("LLeg", a.rightUpperLegGuid, lLegSwitchable);
  GetBodyWearSprite("Lower", a.lowerBodyGuid, lowerBodySwitchable);
  GetBodyWearSprite("Drape", a.drapeGuid, drapeSwitchable);
  BodyWearCustomizedData()["folded"] = a.foldedGuid;
  // Kept for SendAnalyticsEvents, which reports it as Category_04.
  bodyWearParameterValue = a.assetName;
}

// The counterpart of ApplyPant: the drape is shown and the three trouser parts are noted as
// "none", so a saved file never brings both back together. Shirt and arms are left alone.
void AnimalMannequin::ApplyDrapery(const SpriteItemAsset& a) {
  GetBodyWearSprite("Drape", a.spriteGuid, drapeSwitchable);
  GetBodyWearSprite("RLeg", "none", rLegSwitchable);
  GetBodyWearSprite("LLeg", "none", lLegSwitchable);
  GetBodyWearSprite("Lower", "none", lowerBodySwitchable);
}

// A style that can't be coloured is tinted white, but hairColor is left as it was. With red
// chosen, a fixed style shows untinted, and the next editable style comes out red again.
void AnimalMannequin::ApplyHair(const HairAsset& a) {
  const engine::Color c = a.canEditColor ? hairColor : engine::Color::white();
  M::Tint(backHair, c);
  M::Tint(frontHair, c);
  M::Show(backHair, M::GetSprite(a.backHairGuid));
  M::Show(frontHair, M::GetSprite(a.foreHairGuid));
  backHairGuid = a.backHairGuid;
  frontHairGuid = a.foreHairGuid;
}

// Takes the sprites from the template's right foot and uses them for both feet. If the template
// doesn't load, the current shoes stay. If it loads but lacks a shoe or sock, that pair gets a
// null sprite, so old socks don't remain under new shoes.
void AnimalMannequin::ShowShoes(const std::string& templateGuid) {
  FootWear* tpl = AssetLoader::LoadCataloguedAsset<FootWear>(templateGuid);
  if (!tpl) return;
  auto shoe = tpl->RFoot ? tpl->RFoot->sprite() : nullptr;
  auto sock = tpl->rSocks ? tpl->rSocks->sprite() : nullptr;
  M::Show(rShoe, shoe);
  M::Show(lShoe, shoe);
  M::Show(rSock, sock);
  M::Show(lSock, sock);
}

// The identifier, not the GUID, marks the "no shoes" item, which clears all four renderers. Any
// other item with an empty GUID leaves the picture unchanged. The GUID is stored in every case,
// since the record is written from it.
void AnimalMannequin::ApplyFootWear(const FootWearAsset& a) {
  if (a.identifier == "none") {
    for (Part* p : {&rSock, &rShoe, &lSock, &lShoe}) M::Show(*p, nullptr);
  } else if (!CustomizableAsset::IsEmptyGuid(a.footWearGuid)) {
    ShowShoes(a.footWearGuid);
  }
  footWearGuid = a.footWearGuid;
}

// Remembers the colour as well as tinting, so that ApplyHair can give it to the next editable
// style. It leaves HairAsset::appliedColor alone; ApplyColorAsset sets that itself.
void AnimalMannequin::ApplyHairColor(engine::Color c) {
  hairColor = c;
  M::Tint(backHair, c);
  M::Tint(frontHair, c);
}

// The record takes its skin tone from skinColor, not from a renderer, so tinting skinRenderers
// without going through here would not be saved.
void AnimalMannequin::ApplySkinColor(engine::Color c) {
  skinColor = c;
  M::Tint(skinRenderers, c);
}

// The result says whether this figure handles the category, not whether anything changed: a null
// asset or one of the wrong type is ignored and still gives true. The sub-category is not used.
bool AnimalMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                         ItemCategoryType) {
  using T = ItemCategoryType;
  // Shows the sprite and stores its GUID together, so that the record matches the picture.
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
    case T::Beard:
      if (auto a = As<BeardAsset>(asset)) sprite(beardSwitchable, beardGuid, a->beardGuid());
      return true;
    case T::Shirt:
      if (auto a = As<ShirtAsset>(asset)) ApplyShirt(*a);
      return true;
    case T::Pant:
      if (auto a = As<PantAsset>(asset)) ApplyPant(*a);
      return true;
    case T::Dress:
      if (auto a = As<DressUpAsset>(asset)) ApplyDress(*a);
      return true;
    case T::Drapery:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyDrapery(*a);
      return true;
    case T::Shoes:
      if (auto a = As<FootWearAsset>(asset)) ApplyFootWear(*a);
      return true;
    case T::EyeWear:
      if (auto a = As<EyeWearAsset>(asset)) {
        // Eye wear and head wear GUIDs name templates rather than plain sprites, hence
        // GetTemplateSprite. SetCustomizableData has to use the same lookup for them.
        M::Show(eyeWear, M::GetTemplateSprite(a->eyeWearGuid()));
        eyeWearGuid = a->eyeWearGuid();
      }
      return true;
    case T::HeadWear:
      if (auto a = As<HeadWearAsset>(asset)) {
        M::Show(headWear, M::GetTemplateSprite(a->headWearGuid()));
        headWearGuid = a->headWearGuid();
      }
      return true;
    case T::Tail:
      if (auto a = As<TailAsset>(asset)) sprite(tailSwitchable, tailGuid, a->tailGuid);
      return true;
    case T::Ear:
      if (auto a = As<EarAsset>(asset)) {
        // One picture serves both ears, so a single GUID is stored.
        auto s = M::GetSprite(a->earGuid);
        M::Show(lEarSwitchable, s);
        M::Show(rEarSwitchable, s);
        earGuid = a->earGuid;
      }
      return true;
    case T::Horn:
      // Horns and drapes share the SpriteItemAsset type, so only the category tells them apart.
      if (auto a = As<SpriteItemAsset>(asset)) sprite(hornSwitchable, hornGuid, a->spriteGuid);
      return true;
    default: return false;
  }
}

// Returns true for a handled category even when the asset is no ColorAsset, as ApplyWearableAsset
// does. Hair, eyebrows and beard also update the static appliedColor of their asset class; face
// and skin tone have none to update here.
bool AnimalMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                      ItemCategoryType) {
  using T = ItemCategoryType;
  auto a = As<ColorAsset>(asset);
  switch (category) {
    case T::Face:
      if (a) M::Tint(faceSwitchable, a->color);
      return true;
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
    case T::Beard:
      if (a) {
        BeardAsset::appliedColor = a->color;
        M::Tint(beardSwitchable, a->color);
      }
      return true;
    case T::SkinTone:
      if (a) ApplySkinColor(a->color);
      return true;
    default: return false;
  }
}

// The appliedColor values are static and so shared by all mannequins. This sets them to the tints
// this figure shows now, replacing whatever another figure left there.
void AnimalMannequin::UpdateWearableAssetColor() {
  HairAsset::appliedColor = M::ColorOf(frontHair);
  EyebrowsAsset::appliedColor = M::ColorOf(eyebrowSwitchable);
  BeardAsset::appliedColor = M::ColorOf(beardSwitchable);
}

// Picks go through ApplyWearableAsset, so GUIDs are stored just as for a choice by hand. Styles
// come before colours because ApplyHair tints again with the old hairColor; a colour applied first
// could be lost under a fixed style. The dress stands in for separate shirt, trousers and drape
// picks. The static appliedColor values are not touched.
void AnimalMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  auto pick = [&](T t, bool pickOrFirst) {
    // A category that yields no asset is skipped and keeps its current look.
    if (auto a = m.RandomWearable<WearableAsset>(t, pickOrFirst)) ApplyWearableAsset(a, t, t);
  };
  for (T t : {T::Face, T::Eyes, T::Eyebrows, T::Hair, T::Mouth, T::Nose, T::Ear, T::Horn, T::Tail, T::Dress, T::Shoes})
    pick(t, false);
  pick(T::HeadWear, true);
  pick(T::EyeWear, true);
  if (IsAdult()) pick(T::Beard, true);
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) M::Tint(eyebrowSwitchable, a->color);
  if (auto a = m.RandomColor<ColorAsset>(T::Hair)) ApplyHairColor(a->color);
  if (auto a = m.RandomColor<ColorAsset>(T::Beard)) M::Tint(beardSwitchable, a->color);
  // The first 30 skin tones, or all of a shorter list.
  if (auto a = m.RandomColor<ColorAsset>(T::SkinTone, 0, 30)) ApplySkinColor(a->color);
}

void AnimalMannequin::SetMannequinData(const CCAssetManagerBase& m) {
  IMannequin::SetMannequinData(m);
  // BodyWearPreferredGuid falls back on this until the figure has a body-wear file of its own.
  bodyWearPrefabGuid = m.baseBodyWearGuid;
}

// --- the record ---

void AnimalMannequin::SaveCustomBodyWear() {
  nlohmann::json& data = BodyWearCustomizedData();
  // The path is made once and then reused, so saving again overwrites the same file instead of
  // leaving a new one each time.
  if (bodyWearCustomizedGuid.empty()) {
    bodyWearCustomizedGuid = std::string(kBodyWearPath) + NewGuidText();
    // The object may have been created while only the prefab GUID was known, so PreferredGuid has
    // to be pointed at the new path.
    data["PreferredGuid"] = bodyWearCustomizedGuid;
  }
  data["PrefabGuid"] = bodyWearPrefabGuid;
  // A failed write is only logged. The caller goes on and the record still names this path.
  if (!StorageManager::Write(bodyWearCustomizedGuid, data.dump()))
    engine::Log::Warning("AnimalMannequin: the body wear " + bodyWearCustomizedGuid + " was not written");
}

CustomizableData AnimalMannequin::GetCustomizableData() {
  // Made on the first save and kept, so later saves, and saves of a loaded character, keep the
  // same identifier.
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  // Must come before the wearables are built. On a first save it creates the path that
  // BodyWearPreferredGuid then returns; called later, the record would name the prefab instead of
  // the file.
  SaveCustomBodyWear();
  // A part without a GUID becomes a null node, which drops its tint as well. Otherwise the colour
  // is read from the renderer.
  auto colorNode = [](const char* key, const std::string& guid, const Part& part) -> nlohmann::json {
    if (guid.empty()) return nullptr;
    return {{key, guid}, {"color", SkinColorText::Format(M::ColorOf(part))}};
  };
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)},
                              {"eyeWear", GuidNode(eyeWearGuid)},
                              {"footWear", GuidNode(footWearGuid)},
                              {"bodyWear", GuidNode(BodyWearPreferredGuid())}};
  // The handler and field names must match those SetCustomizableData looks up, such as "foreHair"
  // for frontHair. The hair colour comes from the front hair renderer, not from hairColor, so a
  // style that can't be coloured is saved with its white tint.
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
      {"tailHandler", GuidNode(tailGuid, "tail")},
      {"eyebrowHandler", colorNode("eyebrow", eyebrowGuid, eyebrowSwitchable)},
      {"beardHandler", colorNode("beard", beardGuid, beardSwitchable)},
      {"bodyColorHandler", {{"color", SkinColorText::Format(skinColor)}}}};
  // Starts from an empty object so that no key of an earlier record survives.
  characterCustomizedData = nlohmann::json::object();
  characterCustomizedData["wearables"] = std::move(wearables);
  characterCustomizedData["skin"] = std::move(skin);
  characterCustomizedData["MannequinGuid"] = mannequinGuid;
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

// Reads the garment file the record points to. With no path, or a file that can't be read, it
// returns before changing a field, so the current garments stay.
void AnimalMannequin::ReadBodyWear(const nlohmann::json& entry) {
  const std::string path = TextOf(entry, "guid");
  if (path.empty()) return;
  const nlohmann::json file = M::ReadBodyWearFile(path, "AnimalMannequin");
  if (file.is_null()) return;
  bodyWearPrefabGuid = TextOf(file, "PrefabGuid");
  bodyWearCustomizedGuid = path;
  // Starts afresh so that parts noted for the previous garments aren't saved into this file. The
  // loop fills the object again through GetBodyWearSprite.
  bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", path}};
  for (const char* key : kPartKeys)
    if (auto it = file.find(key); it != file.end() && it->is_string())
      if (Part* part = PartOfKey(key)) GetBodyWearSprite(key, *it, *part);
  if (auto it = file.find("folded"); it != file.end() && it->is_string()) bodyWearCustomizedData_["folded"] = *it;
}

// The reverse of GetCustomizableData. It takes over the given identifier, so the next save goes
// back to the same character.
void AnimalMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  const nlohmann::json& wear = Entry(node, "wearables");
  // The stored GUID is overwritten whatever the record holds, so an item from a previous character
  // doesn't linger.
  auto slotItem = [&](const char* key, Part& part, std::string& stored) {
    stored = TextOf(Entry(wear, key), "guid");
    M::Show(part, M::GetTemplateSprite(stored));
  };
  slotItem("headWear", headWear, headWearGuid);
  slotItem("eyeWear", eyeWear, eyeWearGuid);
  const std::string shoes = TextOf(Entry(wear, "footWear"), "guid");
  // Unlike head and eye wear, shoes with an empty GUID or a template that doesn't load keep both
  // the current picture and footWearGuid.
  if (!CustomizableAsset::IsEmptyGuid(shoes))
    if (auto* tpl = AssetLoader::LoadCataloguedAsset<FootWear>(shoes)) {
      ShowShoes(shoes);
      // The template's own PrefabGuid is preferred over the GUID in the record, which is kept only
      // when the template has none.
      footWearGuid = tpl->PrefabGuid().empty() ? shoes : tpl->PrefabGuid();
    }
  ReadBodyWear(Entry(wear, "bodyWear"));

  const nlohmann::json& skin = Entry(node, "skin");
  M::ReadSkinPart(Entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  M::ReadSkinPart(Entry(skin, "noseHandler"), "nose", noseSwitchable, noseGuid);
  M::ReadSkinPart(Entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  M::ReadSkinPart(Entry(skin, "beardHandler"), "beard", beardSwitchable, beardGuid);
  M::ReadSkinPart(Entry(skin, "faceHandler"), "face", faceSwitchable, faceGuid);
  M::ReadSkinPart(Entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  // The single stored ear is read twice, once for each renderer.
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", lEarSwitchable, earGuid);
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", rEarSwitchable, earGuid);
  M::ReadSkinPart(Entry(skin, "hornHandler"), "horn", hornSwitchable, hornGuid);
  M::ReadSkinPart(Entry(skin, "tailHandler"), "tail", tailSwitchable, tailGuid);
  const nlohmann::json& hair = Entry(skin, "hairHandler");
  M::ReadSkinPart(hair, "backHair", backHair, backHairGuid);
  M::ReadSkinPart(hair, "foreHair", frontHair, frontHairGuid);
  engine::Color c;
  // Going through ApplyHairColor also sets hairColor, so a style picked after loading keeps the
  // saved colour.
  if (hair.is_object() && hair.contains("color") && ParseColorText(hair["color"], c)) ApplyHairColor(c);
  const nlohmann::json& body = Entry(skin, "bodyColorHandler");
  // The tone is applied only if there are renderers to tint, the text parses and the colour is at
  // least half opaque: an alpha of 0.4 is ignored, 0.5 is accepted. Otherwise skinColor keeps its
  // earlier value.
  if (body.is_object() && body.contains("color") && !skinRenderers.empty() && ParseColorText(body["color"], c) &&
      c.a >= 0.5f)
    ApplySkinColor(c);
}

// Two things may be stored for this figure, the character and its body-wear file. An empty
// identifier means that one was never saved or loaded, so it is skipped.
void AnimalMannequin::ResetCharacter() {
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
  if (!bodyWearCustomizedGuid.empty()) CustomAssetManager::DestroyCustomizable(bodyWearCustomizedGuid);
}

void AnimalMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  // A part with no sprite sends no event at all.
  auto named = [&](const char* param, const Part& p) {
    if (auto s = M::SpriteOf(p)) send(param, s->name());
  };
  // Joins sprite name and tint, so a sprite called Hair3 is sent as "Hair3_" followed by its
  // colour text.
  auto tinted = [&](const char* param, const Part& p) {
    if (auto s = M::SpriteOf(p)) send(param, s->name() + "_" + AnalyticsColor(M::ColorOf(p)));
  };
  named("Category_01", shirtSwitchable);
  named("Category_02", lowerBodySwitchable);
  named("Category_03", drapeSwitchable);
  send("Category_04", bodyWearParameterValue);
  // Both feet show the same shoe, so the left one speaks for the pair.
  named("Category_05", lShoe);
  named("Category_06", headWear);
  named("Category_07", eyeWear);
  send("Category_08", AnalyticsColor(M::ColorOf(faceSwitchable)));
  named("Category_09", eyeBallSwitchable);
  named("Category_10", mouthSwitchable);
  tinted("Category_11", eyebrowSwitchable);
  named("Category_12", noseSwitchable);
  tinted("Category_13", frontHair);
  tinted("Category_14", beardSwitchable);
}

// Binds the renderer lists under string keys. A key must stay as it is when a member is renamed,
// or data stored under the old key no longer finds it.
void AnimalMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f.refs("rHandSwitchable", rHandSwitchable);
  f.refs("lHandSwitchable", lHandSwitchable);
  f.refs("shirtSwitchable", shirtSwitchable);
  f.refs("lowerBodySwitchable", lowerBodySwitchable);
  f.refs("drapeSwitchable", drapeSwitchable);
  f.refs("rLegSwitchable", rLegSwitchable);
  f.refs("lLegSwitchable", lLegSwitchable);
  f.refs("lShoe", lShoe);
  f.refs("rShoe", rShoe);
  f.refs("lSock", lSock);
  f.refs("rSock", rSock);
  f.refs("headWear", headWear);
  f.refs("eyeWear", eyeWear);
  f.refs("backHair", backHair);
  f.refs("frontHair", frontHair);
  f.refs("eyeBallSwitchable", eyeBallSwitchable);
  f.refs("faceSwitchable", faceSwitchable);
  f.refs("mouthSwitchable", mouthSwitchable);
  f.refs("noseSwitchable", noseSwitchable);
  f.refs("beardSwitchable", beardSwitchable);
  f.refs("eyebrowSwitchable", eyebrowSwitchable);
  f.refs("lEarSwitchable", lEarSwitchable);
  f.refs("rEarSwitchable", rEarSwitchable);
  f.refs("hornSwitchable", hornSwitchable);
  f.refs("tailSwitchable", tailSwitchable);
  f.refs("skinRenderers", skinRenderers);
  f("bodyWearPrefabGuid", bodyWearPrefabGuid);
  // If this arrives already filled, SaveCustomBodyWear writes to that path instead of making a new
  // one.
  f("bodyWearCustomizedGuid", bodyWearCustomizedGuid);
}

}  // namespace Game::Creators
