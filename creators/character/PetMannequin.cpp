/*
 * Dresses the pet by putting sprites on its body parts and remembers the GUID behind them, so the
 * look can be saved and rebuilt. Chosen or random items enter through ApplyWearableAsset, which
 * picks a branch by category, shows the sprites and stores the GUIDs. GetCustomizableData turns
 * those GUIDs and the current tints into the record, and SetCustomizableData reads one back. The
 * garment takes a second path: its parts gather in bodyWearCustomizedData_, which goes to a file
 * of its own, and the record holds just that file's name. So the garment file has to be named and
 * written before the record is built.
 */
#include "creators/character/PetMannequin.h"

#include <cstdio>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CreatorAnalytics.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/detail/MannequinRecordText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/PetFootWear.h"
#include "characters/wearables/wear/PetNeckWear.h"

namespace Game::inline Creators {

namespace {

using namespace mannequin_record;

using M = CharacterMannequin;

// The collar template's own picture is its belt; a child named "Pendent"
// (or "Pendant") holds the pendant when the collar has one.
std::shared_ptr<engine::Sprite> CollarPart(PetNeckWear* tpl, bool pendant) {
  // Both spellings of the child's name are tried in order. A child that has no SpriteRenderer is
  // passed over and the next name is tried, and null means the collar has no pendant to draw.
  if (!tpl) return nullptr;
  if (!pendant) return tpl->GetSprite();
  for (const char* name : {"Pendent", "Pendant"})
    if (engine::Transform* t = tpl->transform()->Find(name))
      if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>()) return r->sprite();
  return nullptr;
}

}  // namespace

// --- parts ---

void PetMannequin::ApplyEars(const std::string& guid) {
  // One sprite serves both ears, so a single GUID is stored. The record relies on this: it has one
  // "ear" entry, which SetCustomizableData applies to both sides.
  auto s = M::GetSprite(guid);
  M::Show(lEarSwitchable, s);
  M::Show(rEarSwitchable, s);
  earGuid = guid;
}

// Shows nine sprites but stores ten GUIDs, the sitting one included. The GUIDs are copied as they
// come, even if blank, so a new body replaces the earlier one's whole set and no leg of the old
// body stays in the record.
void PetMannequin::ApplyBody(const PetBodyAsset& a) {
  M::Show(bodySwitchable, M::GetSprite(a.bodyIdleGuid));
  M::Show(leftBackUpperLegSwitchable, M::GetSprite(a.leftBackUpperGuid));
  M::Show(leftBackLowerLegSwitchable, M::GetSprite(a.leftBackLowerGuid));
  M::Show(rightBackUpperLegSwitchable, M::GetSprite(a.rightBackUpperGuid));
  M::Show(rightBackLowerLegSwitchable, M::GetSprite(a.rightBackLowerGuid));
  M::Show(leftFrontUpperLegSwitchable, M::GetSprite(a.leftFrontUpperGuid));
  M::Show(leftFrontLowerLegSwitchable, M::GetSprite(a.leftFrontLowerGuid));
  M::Show(rightFrontUpperLegSwitchable, M::GetSprite(a.rightFrontUpperGuid));
  M::Show(rightFrontLowerLegSwitchable, M::GetSprite(a.rightFrontLowerGuid));
  bodyIdleGuid = a.bodyIdleGuid;
  bodySitGuid = a.bodySitGuid;  // stored for the room pet's sitting look, not shown here
  lBackUpperGuid = a.leftBackUpperGuid;
  lBackLowerGuid = a.leftBackLowerGuid;
  rBackUpperGuid = a.rightBackUpperGuid;
  rBackLowerGuid = a.rightBackLowerGuid;
  lFrontUpperGuid = a.leftFrontUpperGuid;
  lFrontLowerGuid = a.leftFrontLowerGuid;
  rFrontUpperGuid = a.rightFrontUpperGuid;
  rFrontLowerGuid = a.rightFrontLowerGuid;
}

// Creates the garment record on first use: a fresh json member is null, not an object. The result
// is a reference to the member, so keys that callers set on it are what SaveCustomBodyWear writes
// later. PreferredGuid starts as the prefab's GUID if no custom file has been named yet.
nlohmann::json& PetMannequin::BodyWearCustomizedData() {
  if (!bodyWearCustomizedData_.is_object())
    bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", BodyWearPreferredGuid()}};
  return bodyWearCustomizedData_;
}

// Because a blank GUID returns before the record is touched, a part the new garment doesn't
// mention keeps both its sprite and its key from the garment before. With a drape "d1" on, a shirt
// whose drapeGuid is "" leaves "d1" shown and recorded, while "none" takes the drape off and
// records "none", so a reopened pet also has it off.
void PetMannequin::GetBodyWearSprite(const char* key, const std::string& guid, Part& part) {
  if (guid.empty()) return;
  BodyWearCustomizedData()[key] = guid;
  M::Show(part, guid == "none" ? nullptr : M::GetSprite(guid));
}

void PetMannequin::ApplyBodyWear(const PetShirtAsset& a) {
  GetBodyWearSprite("PetShirt", a.shirtGuid, shirtWear);
  GetBodyWearSprite("PetDrape", a.drapeGuid, drapeWear);
  // The folded picture has no part on the mannequin, so it goes straight into the record. Unlike
  // the parts around it, a blank value is written too and replaces the earlier one.
  BodyWearCustomizedData()["PetFolded"] = a.foldedGuid;
  GetBodyWearSprite("LeftFrontLegSleeve", a.leftFrontLegSleeveGuid, leftFrontSleeve);
  GetBodyWearSprite("LeftBackLegSleeve", a.leftBackLegSleeveGuid, leftBackSleeve);
  GetBodyWearSprite("RightFrontLegSleeve", a.rightFrontLegSleeveGuid, rightFrontSleeve);
}

// The template's left front foot supplies the sprite for all four shoes. A template that fails to
// load leaves the current shoes on, whereas one that loads without that foot clears them.
void PetMannequin::ShowShoes(const std::string& templateGuid) {
  auto* tpl = AssetLoader::LoadCataloguedAsset<PetFootWear>(templateGuid);
  if (!tpl) return;
  auto s = tpl->LFrontFoot ? tpl->LFrontFoot->sprite() : nullptr;
  for (Part* p : {&rFrontShoe, &rBackShoe, &lFrontShoe, &lBackShoe}) M::Show(*p, s);
}

// There are three outcomes: "none" in either field bares the feet, a usable GUID shows that
// template, and an empty GUID leaves the sprites alone. The GUID is stored in each case, since the
// record is built from it and not from the sprites.
void PetMannequin::ApplyFootWear(const PetFootWearAsset& a) {
  if (a.identifier == "none" || a.footWearGuid == "none") {
    for (Part* p : {&rFrontShoe, &rBackShoe, &lFrontShoe, &lBackShoe}) M::Show(*p, nullptr);
  } else if (!CustomizableAsset::IsEmptyGuid(a.footWearGuid)) {
    ShowShoes(a.footWearGuid);
  }
  footWearGuid = a.footWearGuid;
}

engine::SceneObject* PetMannequin::NeckWearPreview() const { return neckWearPreview_.get(); }

void PetMannequin::ClearNeckWearPreview() {
  // The old picture is destroyed at once, so it is gone before ApplyNeckWear hangs a new one under
  // the same anchor. The reference is then cleared so that NeckWearPreview reports no collar.
  if (engine::SceneObject* old = neckWearPreview_.get()) engine::DestroyImmediate(old);
  neckWearPreview_ = nullptr;
}

// Used when a saved pet is loaded: the collar is drawn by the mannequin's own belt and pendant
// renderers, not by the separate picture that ApplyNeckWear builds. A collar without a pendant
// clears the pendant renderers.
void PetMannequin::ShowCollar(const std::string& templateGuid) {
  auto* tpl = AssetLoader::LoadCataloguedAsset<PetNeckWear>(templateGuid);
  if (!tpl) return;
  M::Show(neckWearBelt, CollarPart(tpl, false));
  M::Show(neckWearPendent, CollarPart(tpl, true));
}

// A chosen collar shows as a picture of its own under the anchor: a plain
// copy of the template's look, never the shared template itself, and the
// one before it goes.
void PetMannequin::ApplyNeckWear(const PetNeckWearAsset& a) {
  // Done before the branches so that "none" also removes the picture, and so that two pictures
  // can't overlap when one collar follows another.
  ClearNeckWearPreview();
  if (a.identifier == "none" || a.neckWearGuid == "none") {
    M::Show(neckWearBelt, nullptr);
    M::Show(neckWearPendent, nullptr);
  } else if (!CustomizableAsset::IsEmptyGuid(a.neckWearGuid)) {
    if (auto* tpl = AssetLoader::LoadCataloguedAsset<PetNeckWear>(a.neckWearGuid)) {
      // Without an authored parent, the picture hangs from the mannequin's own object. Scene and
      // layer are then taken from whichever anchor was picked.
      engine::SceneObject* anchor = newNeckWearParent ? newNeckWearParent.get() : gameObject();
      engine::SceneObject* copy = engine::SceneObject::Create(kNeckWearPreviewName, anchor->scene());
      copy->transform()->SetParent(anchor->transform(), false);
      copy->SetLayer(anchor->layer());
      auto* r = copy->AddComponent<engine::SpriteRenderer>();
      r->SetSprite(tpl->GetSprite());
      // The picture takes the belt's place in the drawing order. If the belt has several
      // renderers, the last valid one decides, and with none the order is 0. For example, belts at
      // 12 and 14 put the picture at 14 and its charm at 15, just in front.
      int order = 0;
      for (const auto& b : neckWearBelt)
        if (b) order = b->sortingOrder();
      r->SetSortingOrder(order);
      // A collar's charm hangs under its belt in the picture too.
      if (auto charm = CollarPart(tpl, true)) {
        engine::SceneObject* pendant = engine::SceneObject::Create("Pendent", anchor->scene());
        pendant->transform()->SetParent(copy->transform(), false);
        pendant->SetLayer(anchor->layer());
        // The charm takes the local position of the template's pendant child. Its parent is the
        // copy, which stands in for the template's root, so it keeps the same offset from the
        // belt.
        for (const char* name : {"Pendent", "Pendant"})
          if (engine::Transform* t = tpl->transform()->Find(name)) {
            pendant->transform()->SetLocalPosition(t->localPosition());
            break;
          }
        auto* pr = pendant->AddComponent<engine::SpriteRenderer>();
        pr->SetSprite(charm);
        pr->SetSortingOrder(order + 1);
      }
      // Kept so that the next ApplyNeckWear can find this picture and destroy it; the charm is its
      // child.
      neckWearPreview_ = copy;
      // The belt and pendant renderers make way for the picture.
      M::Show(neckWearBelt, nullptr);
      M::Show(neckWearPendent, nullptr);
    }
  }
  // Stored whichever branch ran, "none" included, because GetCustomizableData writes the
  // "neckWear" entry from this value.
  neckWearGuid = a.neckWearGuid;
}

// --- IMannequin ---

bool PetMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                      ItemCategoryType) {
  using T = ItemCategoryType;
  // The result tells whether the pet handles the category, not whether anything changed. An asset
  // of the wrong type for its category leaves the look and the GUIDs as they were and still
  // returns true; false is for categories with no case here.
  switch (category) {
    case T::Face:
      if (auto a = As<FaceAsset>(asset)) {
        M::Show(faceSwitchable, M::GetSprite(a->faceGuid()));
        faceGuid = a->faceGuid();
      }
      return true;
    case T::Eyes:
      if (auto a = As<EyeAsset>(asset)) {
        M::Show(eyeBallSwitchable, M::GetSprite(a->eyeBallGuid()));
        eyeGuid = a->eyeBallGuid();
      }
      return true;
    case T::Eyebrows:
      if (auto a = As<EyebrowsAsset>(asset)) {
        M::Show(eyebrowSwitchable, M::GetSprite(a->eyebrowGuid()));
        eyebrowGuid = a->eyebrowGuid();
      }
      return true;
    case T::Shoes:
      if (auto a = As<PetFootWearAsset>(asset)) ApplyFootWear(*a);
      return true;
    case T::EyeWear:
      if (auto a = As<EyeWearAsset>(asset)) {
        // Eye wear and head wear GUIDs name templates, so their picture comes through
        // GetTemplateSprite. The face, eye and tail GUIDs name sprites directly. A GUID of one
        // kind has to go through the matching lookup.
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
      if (auto a = As<TailAsset>(asset)) {
        M::Show(tailSwitchable, M::GetSprite(a->tailGuid));
        tailGuid = a->tailGuid;
      }
      return true;
    case T::Ear:
      if (auto a = As<EarAsset>(asset)) ApplyEars(a->earGuid);
      return true;
    case T::PetBody:
      if (auto a = As<PetBodyAsset>(asset)) ApplyBody(*a);
      return true;
    case T::PetShirt:
      if (auto a = As<PetShirtAsset>(asset)) ApplyBodyWear(*a);
      return true;
    case T::NoseMouth:
      // Nose and mouth are chosen as one item but stored as two GUIDs, because the record keeps
      // them under separate handlers.
      if (auto a = As<NoseMouthAsset>(asset)) {
        M::Show(noseSwitchable, M::GetSprite(a->noseGuid));
        M::Show(mouthSwitchable, M::GetSprite(a->mouthGuid));
        noseGuid = a->noseGuid;
        mouthGuid = a->mouthGuid;
      }
      return true;
    case T::NeckWear:
      if (auto a = As<PetNeckWearAsset>(asset)) ApplyNeckWear(*a);
      return true;
    default: return false;
  }
}

bool PetMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                   ItemCategoryType) {
  // The eyebrows are the one part that takes a colour here. Other categories return false and
  // leave the pet untouched.
  if (category != ItemCategoryType::Eyebrows) return false;
  if (auto a = As<ColorAsset>(asset)) {
    // appliedColor is static, so it is shared by the eyebrow assets and not held per mannequin. It
    // is set together with the tint so that the two agree.
    EyebrowsAsset::appliedColor = a->color;
    M::Tint(eyebrowSwitchable, a->color);
  }
  return true;
}

// Works the other way round from ApplyColorAsset: the tint now on the eyebrows is copied into the
// shared colour, which brings it in line with this mannequin.
void PetMannequin::UpdateWearableAssetColor() { EyebrowsAsset::appliedColor = M::ColorOf(eyebrowSwitchable); }

// Each pick goes through ApplyWearableAsset, just like an item chosen by hand, so sprites and
// stored GUIDs stay in step. The flag beside a type is passed on to RandomWearable: true for slots
// such as head wear and shoes, false for parts such as the face and body. A type that yields no
// asset is skipped.
void PetMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  auto any = [&](T t) { return m.RandomWearable<WearableAsset>(t, false); };
  auto noneOrAny = [&](T t) { return m.RandomWearable<WearableAsset>(t, true); };
  for (auto [type, pickOrFirst] : std::initializer_list<std::pair<T, bool>>{
           {T::Face, false}, {T::Ear, false}, {T::Eyes, false}, {T::Eyebrows, false}, {T::PetBody, false},
           {T::HeadWear, true}, {T::EyeWear, true}, {T::Tail, false}, {T::PetShirt, false}, {T::Shoes, true},
           {T::NoseMouth, true}, {T::NeckWear, true}})
    if (auto a = pickOrFirst ? noneOrAny(type) : any(type)) ApplyWearableAsset(a, type, type);
  // The colour is drawn separately, after the eyebrow sprite is in place. It goes straight onto
  // the renderers, which is where GetCustomizableData reads it from when saving.
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) M::Tint(eyebrowSwitchable, a->color);
}

// The set's base garment becomes the prefab. BodyWearPreferredGuid returns it until a custom file
// is named, and SaveCustomBodyWear writes it as PrefabGuid.
void PetMannequin::SetMannequinData(const CCAssetManagerBase& m) {
  IMannequin::SetMannequinData(m);
  bodyWearPrefabGuid = m.baseBodyWearGuid;
}

// --- the record ---

void PetMannequin::SaveCustomBodyWear() {
  // The file name is made on the first save and then reused, so saving again overwrites the same
  // file instead of leaving another behind. PreferredGuid is replaced at that moment, since until
  // then the record held the prefab's GUID.
  nlohmann::json& data = BodyWearCustomizedData();
  if (bodyWearCustomizedGuid.empty()) {
    bodyWearCustomizedGuid = std::string(kBodyWearPath) + NewGuidText();
    data["PreferredGuid"] = bodyWearCustomizedGuid;
  }
  data["PrefabGuid"] = bodyWearPrefabGuid;
  // A failed write is logged and nothing more: the caller carries on, and its record still names
  // this file.
  if (!StorageManager::Write(bodyWearCustomizedGuid, data.dump()))
    engine::Log::Warning("PetMannequin: the body wear " + bodyWearCustomizedGuid + " was not written");
}

// Not a plain getter: it names the pet on the first call and writes the garment file.
// SaveCustomBodyWear has to run before the wearables are built, because it sets the name that
// BodyWearPreferredGuid returns. If it ran later, a new pet's first record would point to the base
// prefab and lose the chosen garment parts.
CustomizableData PetMannequin::GetCustomizableData() {
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  SaveCustomBodyWear();
  // The colour is read from the renderers at the time of saving, as the mannequin stores no tint
  // of its own. With no GUID the whole entry is null, so a colour is not saved without its part.
  auto colorNode = [](const char* key, const std::string& guid, const Part& part) -> nlohmann::json {
    if (guid.empty()) return nullptr;
    return {{key, guid}, {"color", SkinColorText::Format(M::ColorOf(part))}};
  };
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)},
                              {"eyeWear", GuidNode(eyeWearGuid)},
                              {"neckWear", GuidNode(neckWearGuid)},
                              {"bodyWear", GuidNode(BodyWearPreferredGuid())},
                              {"Shoes", GuidNode(footWearGuid)}};
  nlohmann::json body = {{"idle", TextOrNull(bodyIdleGuid)},         {"sit", TextOrNull(bodySitGuid)},
                         {"lBackUpperLeg", TextOrNull(lBackUpperGuid)}, {"lBackLowerLeg", TextOrNull(lBackLowerGuid)},
                         {"rBackUpperLeg", TextOrNull(rBackUpperGuid)}, {"rBackLowerLeg", TextOrNull(rBackLowerGuid)},
                         {"lFrontUpperLeg", TextOrNull(lFrontUpperGuid)},
                         {"lFrontLowerLeg", TextOrNull(lFrontLowerGuid)},
                         {"rFrontUpperLeg", TextOrNull(rFrontUpperGuid)},
                         {"rFrontLowerLeg", TextOrNull(rFrontLowerGuid)}};
  // Both ears share one entry, and the left ear's tint stands for the pair.
  nlohmann::json skin = {{"faceHandler", GuidNode(faceGuid, "face")},
                         {"eyeHandler", {{"eyeBall", TextOrNull(eyeGuid)}}},
                         {"mouthHandler", GuidNode(mouthGuid, "mouth")},
                         {"noseHandler", GuidNode(noseGuid, "nose")},
                         {"tailHandler", GuidNode(tailGuid, "tail")},
                         {"eyebrowHandler", colorNode("eyebrow", eyebrowGuid, eyebrowSwitchable)},
                         {"earHandler", colorNode("ear", earGuid, lEarSwitchable)},
                         {"bodyHandler", std::move(body)}};
  // Starts from an empty object, so keys from an earlier save or load can't linger in the new
  // record.
  characterCustomizedData = nlohmann::json::object();
  characterCustomizedData["wearables"] = std::move(wearables);
  characterCustomizedData["skin"] = std::move(skin);
  characterCustomizedData["MannequinGuid"] = mannequinGuid;
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

// If the entry has no path or its file can't be read, the method returns before changing anything,
// and the current garment stays.
void PetMannequin::ReadBodyWear(const nlohmann::json& entry) {
  const std::string path = TextOf(entry, "guid");
  if (path.empty()) return;
  const nlohmann::json file = M::ReadBodyWearFile(path, "PetMannequin");
  if (file.is_null()) return;
  bodyWearPrefabGuid = TextOf(file, "PrefabGuid");
  // Taking over the path makes the next save write back to this same file instead of creating a
  // second one.
  bodyWearCustomizedGuid = path;
  // The record restarts with just its name, before the parts are read. GetBodyWearSprite adds to
  // whatever is there, so without this a drape from the previous garment would be saved into a
  // file that has none.
  bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", path}};
  // Showing a part also records it again, so one pass over the file restores both the sprites and
  // the data for the next save. Keys that are missing or not text are skipped.
  auto part = [&](const char* key, Part& p) {
    if (auto it = file.find(key); it != file.end() && it->is_string()) GetBodyWearSprite(key, *it, p);
  };
  part("PetShirt", shirtWear);
  part("PetDrape", drapeWear);
  if (auto it = file.find("PetFolded"); it != file.end() && it->is_string()) bodyWearCustomizedData_["PetFolded"] = *it;
  part("LeftFrontLegSleeve", leftFrontSleeve);
  part("LeftBackLegSleeve", leftBackSleeve);
  part("RightFrontLegSleeve", rightFrontSleeve);
}

// Rebuilds the pet from a saved record. Keeping the given guid as customizedGuid_ makes a later
// GetCustomizableData return the same identity instead of a new one.
void PetMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  const nlohmann::json& wear = Entry(node, "wearables");
  // The stored GUID is overwritten whatever the entry holds, so an earlier item's GUID doesn't
  // survive the load.
  auto slotItem = [&](const char* key, Part& part, std::string& stored) {
    stored = TextOf(Entry(wear, key), "guid");
    M::Show(part, M::GetTemplateSprite(stored));
  };
  slotItem("headWear", headWear, headWearGuid);
  slotItem("eyeWear", eyeWear, eyeWearGuid);
  // "scarf" and "neckWear" share neckWearGuid, so their order matters: the scarf is read first,
  // and a collar that loads further down replaces its GUID. The next save writes the result under
  // "neckWear".
  slotItem("scarf", neckWear, neckWearGuid);
  ReadBodyWear(Entry(wear, "bodyWear"));
  const std::string shoes = TextOf(Entry(wear, "Shoes"), "guid");
  if (!CustomizableAsset::IsEmptyGuid(shoes))
    if (auto* tpl = AssetLoader::LoadCataloguedAsset<PetFootWear>(shoes)) {
      ShowShoes(shoes);
      // The template's own PrefabGuid is preferred, and the recorded GUID is used when that is
      // blank. If the template doesn't load, neither the shoes nor their GUID change.
      footWearGuid = tpl->PrefabGuid().empty() ? shoes : tpl->PrefabGuid();
    }
  const std::string collar = TextOf(Entry(wear, "neckWear"), "guid");
  if (!CustomizableAsset::IsEmptyGuid(collar))
    if (auto* tpl = AssetLoader::LoadCataloguedAsset<PetNeckWear>(collar)) {
      ShowCollar(collar);
      neckWearGuid = tpl->PrefabGuid().empty() ? collar : tpl->PrefabGuid();
    }

  const nlohmann::json& skin = Entry(node, "skin");
  M::ReadSkinPart(Entry(skin, "faceHandler"), "face", faceSwitchable, faceGuid);
  M::ReadSkinPart(Entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  M::ReadSkinPart(Entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  M::ReadSkinPart(Entry(skin, "noseHandler"), "nose", noseSwitchable, noseGuid);
  M::ReadSkinPart(Entry(skin, "tailHandler"), "tail", tailSwitchable, tailGuid);
  M::ReadSkinPart(Entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  // The single "ear" entry is read twice, once for each side's renderers. Both reads store the
  // same GUID.
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", lEarSwitchable, earGuid);
  M::ReadSkinPart(Entry(skin, "earHandler"), "ear", rEarSwitchable, earGuid);
  const nlohmann::json& body = Entry(skin, "bodyHandler");
  // A body part with an empty GUID keeps the sprite it already shows, but its stored GUID still
  // takes the record's value.
  auto bodyPart = [&](const char* key, Part& part, std::string& stored) {
    const std::string g = TextOf(body, key);
    if (!CustomizableAsset::IsEmptyGuid(g)) M::Show(part, M::GetSprite(g));
    stored = g;
  };
  bodyPart("idle", bodySwitchable, bodyIdleGuid);
  // The sitting sprite is not shown in the creator, but it is read back so
  // that a reopened pet saved again keeps it.
  bodySitGuid = TextOf(body, "sit");
  bodyPart("lBackUpperLeg", leftBackUpperLegSwitchable, lBackUpperGuid);
  bodyPart("lBackLowerLeg", leftBackLowerLegSwitchable, lBackLowerGuid);
  bodyPart("rBackUpperLeg", rightBackUpperLegSwitchable, rBackUpperGuid);
  bodyPart("rBackLowerLeg", rightBackLowerLegSwitchable, rBackLowerGuid);
  bodyPart("lFrontUpperLeg", leftFrontUpperLegSwitchable, lFrontUpperGuid);
  bodyPart("lFrontLowerLeg", leftFrontLowerLegSwitchable, lFrontLowerGuid);
  bodyPart("rFrontUpperLeg", rightFrontUpperLegSwitchable, rFrontUpperGuid);
  bodyPart("rFrontLowerLeg", rightFrontLowerLegSwitchable, rFrontLowerGuid);
}

// Removes the pet's saved data and its garment's. A pet that was neither saved nor loaded has no
// names yet, so there is nothing to destroy.
void PetMannequin::ResetCharacter() {
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
  if (!bodyWearCustomizedGuid.empty()) CustomAssetManager::DestroyCustomizable(bodyWearCustomizedGuid);
}

// Reports the sprites actually on the mannequin, by sprite name and not by GUID. A part without a
// sprite sends no event, while the face colour is sent regardless.
void PetMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  auto named = [&](const char* param, const Part& p) {
    if (auto s = M::SpriteOf(p)) send(param, s->name());
  };
  named("Category_06", headWear);
  named("Category_07", eyeWear);
  send("Category_08", AnalyticsColor(M::ColorOf(faceSwitchable)));
  named("Category_09", eyeBallSwitchable);
  named("Category_10", mouthSwitchable);
  // Sprite and colour travel as one value joined by an underscore, so a sprite named "brow2" is
  // sent as "brow2_" followed by the colour text.
  if (auto s = M::SpriteOf(eyebrowSwitchable))
    send("Category_11", s->name() + "_" + AnalyticsColor(M::ColorOf(eyebrowSwitchable)));
  named("Category_12", noseSwitchable);
  // One ear is enough, since both carry the same sprite.
  named("Category_16", rEarSwitchable);
  named("Category_17", tailSwitchable);
  named("Category_18", bodySwitchable);
}

// The texts are the keys under which authored data is bound to the parts, so renaming a member
// must not change its key. Of the GUIDs declared by this class, the two for the garment are
// serialized here; the others are filled by choosing items or loading a record.
void PetMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f.refs("eyeBallSwitchable", eyeBallSwitchable);
  f.refs("faceSwitchable", faceSwitchable);
  f.refs("mouthSwitchable", mouthSwitchable);
  f.refs("noseSwitchable", noseSwitchable);
  f.refs("lEarSwitchable", lEarSwitchable);
  f.refs("rEarSwitchable", rEarSwitchable);
  f.refs("eyebrowSwitchable", eyebrowSwitchable);
  f.refs("leftFrontUpperLegSwitchable", leftFrontUpperLegSwitchable);
  f.refs("leftFrontLowerLegSwitchable", leftFrontLowerLegSwitchable);
  f.refs("rightFrontUpperLegSwitchable", rightFrontUpperLegSwitchable);
  f.refs("rightFrontLowerLegSwitchable", rightFrontLowerLegSwitchable);
  f.refs("leftBackUpperLegSwitchable", leftBackUpperLegSwitchable);
  f.refs("leftBackLowerLegSwitchable", leftBackLowerLegSwitchable);
  f.refs("rightBackUpperLegSwitchable", rightBackUpperLegSwitchable);
  f.refs("rightBackLowerLegSwitchable", rightBackLowerLegSwitchable);
  f.refs("bodySwitchable", bodySwitchable);
  f.refs("tailSwitchable", tailSwitchable);
  f.refs("headWear", headWear);
  f.refs("eyeWear", eyeWear);
  f.refs("neckWearBelt", neckWearBelt);
  f.refs("neckWearPendent", neckWearPendent);
  f.refs("shirtWear", shirtWear);
  f.refs("drapeWear", drapeWear);
  f.refs("neckWear", neckWear);
  f.refs("leftFrontSleeve", leftFrontSleeve);
  f.refs("rightFrontSleeve", rightFrontSleeve);
  f.refs("leftBackSleeve", leftBackSleeve);
  f.refs("rFrontShoe", rFrontShoe);
  f.refs("rBackShoe", rBackShoe);
  f.refs("lFrontShoe", lFrontShoe);
  f.refs("lBackShoe", lBackShoe);
  f.ref("newNeckWearParent", newNeckWearParent);
  f("bodyWearPrefabGuid", bodyWearPrefabGuid);
  f("bodyWearCustomizedGuid", bodyWearCustomizedGuid);
}

}  // namespace Game::Creators
