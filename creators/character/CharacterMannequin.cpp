/*
 * Dresses a character by putting sprites and colours on groups of sprite renderers, and turns the
 * result into a JSON record and back. Catalogue choices enter through ApplyWearableAsset and
 * ApplyColorAsset, which pick an Apply method by category; stored records enter through
 * SetCustomizableData. Item choices are remembered as GUIDs in fields, while most colours live
 * only in the renderers and are read back from them on saving. Body wear has a JSON object and a
 * file of its own, which GetCustomizableData writes before it builds the record that refers to it.
 */
#include "creators/character/CharacterMannequin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CreatorAnalytics.h"
#include "creators/character/CustomizableAsset.h"
#include "creators/character/detail/MannequinRecordText.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOSimple.h"
#include "services/analytics/AnalyticsManager.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/FootWear.h"

namespace Game::inline Creators {

namespace {

using namespace mannequin_record;

std::string ColorText(engine::Color c) { return SkinColorText::Format(c); }

// Written as four numbers in the order r, g, b, a, the form ReadColorArray takes back.
nlohmann::json ColorArray(engine::Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// Takes colour text or an array of three or more numbers. Alpha is 1 when absent, entries past the
// fourth are ignored and each number is clamped, so [2, 0.5, -1] gives (1, 0.5, 0, 1). An array
// that fails leaves out untouched, because the values are gathered in c first.
bool ReadColorArray(const nlohmann::json& v, engine::Color& out) {
  if (v.is_string()) return ParseColorText(v, out);
  if (!v.is_array() || v.size() < 3) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size() && i < 4; ++i) {
    if (!v[i].is_number()) return false;
    c[i] = engine::Mathf::Clamp01(v[i].get<float>());
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Each pair is a key in the record and the shader property it sets. The order matters:
// ReadHairMaterial reads the first three as floats and the last three as colours, and it counts to
// six by a literal.
const char* kHairMaterialKeys[][2] = {{"Offset", "_Offset"},     {"Spacing", "_Spacing"},
                                      {"Spread", "_Spread"},     {"TopColor", "_TopColor"},
                                      {"MidColor", "_MidColor"}, {"BottomColor", "_BottomColor"}};

}  // namespace

// --- parts ---

std::shared_ptr<engine::Sprite> CharacterMannequin::GetSprite(const std::string& guid) {
  // A GUID that counts as empty gives null, and Show then puts null on the renderers, so an empty
  // choice clears the part.
  if (CustomizableAsset::IsEmptyGuid(guid)) return nullptr;
  // Only catalogued sprites: record texts never name other stored files.
  return AssetLoader::LoadCataloguedAsset<engine::Sprite>(guid);
}

// Here the GUID names an item template instead of a sprite, and the picture is taken from that
// template. Head, eye, neck and purse wear come this way; face, hair and clothing parts use
// GetSprite.
std::shared_ptr<engine::Sprite> CharacterMannequin::GetTemplateSprite(const std::string& guid) {
  if (CustomizableAsset::IsEmptyGuid(guid)) return nullptr;
  IOSimple* tpl = AssetLoader::LoadCataloguedAsset<IOSimple>(guid);
  return tpl ? tpl->GetSprite() : nullptr;
}

// Gives every renderer of the part the same sprite and skips unset references. It doesn't record
// the choice: storing the GUID is left to the caller.
void CharacterMannequin::Show(Part& part, std::shared_ptr<engine::Sprite> sprite) {
  for (auto& r : part)
    if (r) r->SetSprite(sprite);
}

void CharacterMannequin::Tint(Part& part, engine::Color c) {
  for (auto& r : part)
    if (r) r->SetColor(c);
}

// The first set renderer answers for the whole part, which holds because Show and Tint give all of
// a part's renderers the same value. Null means either no renderer or no sprite on it.
std::shared_ptr<engine::Sprite> CharacterMannequin::SpriteOf(const Part& part) {
  for (const auto& r : part)
    if (r) return r->sprite();
  return nullptr;
}

// A part without a renderer reports white, and that white is what Init stores and what a record is
// given for it.
engine::Color CharacterMannequin::ColorOf(const Part& part) {
  for (const auto& r : part)
    if (r) return r->color();
  return engine::Color::white();
}

engine::BoxCollider2D* CharacterMannequin::MainCollider() const {
  return gameObject()->GetComponent<engine::BoxCollider2D>();
}

// Looked up among the children on each call and not cached; the result may be null, which
// PlayAnimation checks.
engine::Animator* CharacterMannequin::animator() const {
  return gameObject()->GetComponentInChildren<engine::Animator>();
}

bool CharacterMannequin::IsOverlapPoint(engine::Vector2 worldPoint) const {
  engine::BoxCollider2D* box = MainCollider();
  return box && box->OverlapPoint(worldPoint);
}

// Copies the look of an existing character as pictures. Colours and the GUID fields of the single
// parts are not taken over; only the folded GUID, the outfit's name and the character's prefab
// GUID are noted.
void CharacterMannequin::ApplyAllCharacterData(CharacterBehaviour* c) {
  if (!c) return;
  // An unset renderer on the character yields null, so the matching part here is cleared and does
  // not keep its earlier picture.
  auto from = [](const engine::Ref<engine::SpriteRenderer>& r) { return r ? r->sprite() : nullptr; };
  const PartRenderers& worn = c->wearablesData.bodyWearHandler.renderers;
  Show(rUHandSwitchable, from(worn.rightUpperHand));
  Show(rLHandSwitchable, from(worn.rightLowerHand));
  Show(lUHandSwitchable, from(worn.leftUpperHand));
  Show(lLHandSwitchable, from(worn.leftLowerHand));
  Show(rULegSwitchable, from(worn.rightUpperLeg));
  Show(rLLegSwitchable, from(worn.rightLowerLeg));
  Show(lULegSwitchable, from(worn.leftUpperLeg));
  Show(lLLegSwitchable, from(worn.leftLowerLeg));
  Show(shirtSwitchable, from(worn.shirt));
  Show(lowerBodySwitchable, from(worn.lower));
  Show(drapeSwitchable, from(worn.drape));
  // Only a garment that really is a BodyWear has a folded GUID to pass on to the body-wear data.
  // Its object name becomes the value that SendAnalyticsEvents sends as Category_04.
  if (auto* garment = dynamic_cast<BodyWear*>(c->wearablesData.bodyWearHandler.current.get())) {
    BodyWearCustomizedData()["Folded"] = garment->foldedGuid;
    bodyWearParameterValue = garment->gameObject()->GetName();
  }
  const FootWearHandler& feet = c->wearablesData.footWearHandler;
  Show(lShoe, from(feet.LFoot));
  Show(rShoe, from(feet.RFoot));
  Show(lSock, from(feet.lSocks));
  Show(rSock, from(feet.rSocks));
  Show(headWear, from(c->wearablesData.headWearHandler.anchor));
  Show(eyeWear, from(c->wearablesData.eyeWearHandler.anchor));
  Show(backHair, from(c->skinData.hairHandler.backHair));
  Show(frontHair, from(c->skinData.hairHandler.foreHair));
  // A handler without renderers leaves the part as it is, unlike an unset reference, which clears
  // it. Otherwise the first renderer stands for the feature.
  auto feature = [&](const SpriteFeatureHandler& h, Part& part) {
    if (!h.renderers.empty()) Show(part, from(h.renderers.front()));
  };
  feature(c->skinData.eyeHandler, eyeBallSwitchable);
  feature(c->skinData.faceHandler, faceSwitchable);
  feature(c->skinData.mouthHandler, mouthSwitchable);
  feature(c->skinData.noseHandler, noseSwitchable);
  feature(c->skinData.beardHandler, beardSwitchable);
  feature(c->skinData.eyebrowHandler, eyebrowSwitchable);
  CharacterReferenceGuid = c->PrefabGuid();
}

// Takes the starting colours from the renderers, so they must have their colours before this runs.
// The face stands for the skin, and the front hair sets both hairColor and frontHairColor.
void CharacterMannequin::Init() {
  hairColor = frontHairColor = ColorOf(frontHair);
  backHairColor = ColorOf(backHair);
  skinColor = ColorOf(faceSwitchable);
}

// This and the similar methods below show the sprite first and then store the GUID, whether or not
// a sprite came back. The stored GUID is what GetCustomizableData later writes.
void CharacterMannequin::ApplyFace(const std::string& guid) {
  Show(faceSwitchable, GetSprite(guid));
  faceGuid = guid;
}
void CharacterMannequin::ApplyEye(const std::string& guid) {
  Show(eyeBallSwitchable, GetSprite(guid));
  eyeGuid = guid;
}
void CharacterMannequin::ApplyEyebrow(const std::string& guid) {
  Show(eyebrowSwitchable, GetSprite(guid));
  eyebrowGuid = guid;
}
void CharacterMannequin::ApplyMouth(const std::string& guid) {
  Show(mouthSwitchable, GetSprite(guid));
  mouthGuid = guid;
}
void CharacterMannequin::ApplyNose(const std::string& guid) {
  Show(noseSwitchable, GetSprite(guid));
  noseGuid = guid;
}
void CharacterMannequin::ApplyBeard(const std::string& guid) {
  Show(beardSwitchable, GetSprite(guid));
  beardGuid = guid;
}
void CharacterMannequin::ApplyTail(const std::string& guid) {
  Show(tail, GetSprite(guid));
  tailGuid = guid;
}
// Head wear is loaded as an item template and starts the hat animation; eye wear below is loaded
// the same way but plays nothing.
void CharacterMannequin::ApplyHeadWear(const std::string& guid) {
  Show(headWear, GetTemplateSprite(guid));
  headWearGuid = guid;
  PlayAnimation(ItemCategoryType::HeadWear);
}
void CharacterMannequin::ApplyEyeWear(const std::string& guid) {
  Show(eyeWear, GetTemplateSprite(guid));
  eyeWearGuid = guid;
}

// The identifier "none" clears both shoes and both socks. An empty GUID, or one that yields no
// template, leaves the pictures alone, and footWearGuid takes the asset's GUID in each of these
// cases.
void CharacterMannequin::ApplyFootWear(const FootWearAsset& asset) {
  if (asset.identifier == "none") {
    for (Part* p : {&rSock, &rShoe, &lSock, &lShoe}) Show(*p, nullptr);
  } else if (FootWear* tpl = CustomizableAsset::IsEmptyGuid(asset.footWearGuid)
                                  ? nullptr
                                  : AssetLoader::LoadCataloguedAsset<FootWear>(asset.footWearGuid)) {
    // The right foot's pictures serve both feet. A template without a right shoe or sock gives
    // null, which clears that pair.
    auto shoe = tpl->RFoot ? tpl->RFoot->sprite() : nullptr;
    auto sock = tpl->rSocks ? tpl->rSocks->sprite() : nullptr;
    Show(rShoe, shoe);
    Show(lShoe, shoe);
    Show(rSock, sock);
    Show(lSock, sock);
    PlayAnimation(ItemCategoryType::Shoes);
  }
  footWearGuid = asset.footWearGuid;
}

// Creates the object on first use, starting with PreferredGuid. The reference points at the member
// itself, so callers write their keys straight into what SaveCustomBodyWear stores.
nlohmann::json& CharacterMannequin::BodyWearCustomizedData() {
  if (!bodyWearCustomizedData_.is_object())
    bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", BodyWearPreferredGuid()}};
  return bodyWearCustomizedData_;
}

// Despite its name it returns nothing: it stores the GUID under key and shows the sprite. An empty
// GUID changes neither, so an outfit that leaves LLHand empty keeps the sleeve already there. The
// word "none" is stored as it stands and clears the part, so a reload clears it too.
void CharacterMannequin::GetBodyWearSprite(const char* key, const std::string& guid, Part& part) {
  if (guid.empty()) return;
  BodyWearCustomizedData()[key] = guid;
  Show(part, guid == "none" ? nullptr : GetSprite(guid));
}

// Maps a body-wear key to the renderers it dresses, or null for an unknown key. The table holds
// pointers to members, so one static copy serves all instances. Its keys must match those passed
// to GetBodyWearSprite, or ReadBodyWear would skip the part.
Part* CharacterMannequin::PartOfKey(const std::string& key) {
  static const std::pair<const char*, Part CharacterMannequin::*> table[] = {
      {"RUHand", &CharacterMannequin::rUHandSwitchable}, {"RLHand", &CharacterMannequin::rLHandSwitchable},
      {"LUHand", &CharacterMannequin::lUHandSwitchable}, {"LLHand", &CharacterMannequin::lLHandSwitchable},
      {"Shirt", &CharacterMannequin::shirtSwitchable},   {"RULeg", &CharacterMannequin::rULegSwitchable},
      {"RLLeg", &CharacterMannequin::rLLegSwitchable},   {"LULeg", &CharacterMannequin::lULegSwitchable},
      {"LLLeg", &CharacterMannequin::lLLegSwitchable},   {"Lower", &CharacterMannequin::lowerBodySwitchable},
      {"Drape", &CharacterMannequin::drapeSwitchable},   {"Cape", &CharacterMannequin::capeSwitchable}};
  for (const auto& [k, member] : table)
    if (key == k) return &(this->*member);
  return nullptr;
}

// Puts on a whole outfit, part by part, where an empty GUID keeps what the part has. Folded, by
// contrast, is overwritten even with an empty GUID, since it doesn't pass through
// GetBodyWearSprite.
void CharacterMannequin::ApplyBodyWear(const DressUpAsset& a) {
  GetBodyWearSprite("RUHand", a.rightUpperHandGuid, rUHandSwitchable);
  GetBodyWearSprite("RLHand", a.rightLowerHandGuid, rLHandSwitchable);
  GetBodyWearSprite("LUHand", a.leftUpperHandGuid, lUHandSwitchable);
  GetBodyWearSprite("LLHand", a.leftLowerHandGuid, lLHandSwitchable);
  GetBodyWearSprite("Shirt", a.shirtGuid, shirtSwitchable);
  GetBodyWearSprite("RULeg", a.rightUpperLegGuid, rULegSwitchable);
  GetBodyWearSprite("RLLeg", a.rightLowerLegGuid, rLLegSwitchable);
  GetBodyWearSprite("LULeg", a.leftUpperLegGuid, lULegSwitchable);
  GetBodyWearSprite("LLLeg", a.leftLowerLegGuid, lLLegSwitchable);
  GetBodyWearSprite("Lower", a.lowerBodyGuid, lowerBodySwitchable);
  GetBodyWearSprite("Drape", a.drapeGuid, drapeSwitchable);
  BodyWearCustomizedData()["Folded"] = a.foldedGuid;
  bodyWearParameterValue = a.assetName;
}

// Touches the torso and arms only, so the legs, lower body and drape of the previous outfit stay
// and can be combined with the new shirt. The folded GUID follows the shirt.
void CharacterMannequin::ApplyShirt(const ShirtAsset& a) {
  GetBodyWearSprite("RUHand", a.rightUpperHandGuid, rUHandSwitchable);
  GetBodyWearSprite("RLHand", a.rightLowerHandGuid, rLHandSwitchable);
  GetBodyWearSprite("LUHand", a.leftUpperHandGuid, lUHandSwitchable);
  GetBodyWearSprite("LLHand", a.leftLowerHandGuid, lLHandSwitchable);
  GetBodyWearSprite("Shirt", a.shirtGuid, shirtSwitchable);
  BodyWearCustomizedData()["Folded"] = a.foldedGuid;
}

// Left changes only the left arm, Right only the right arm, and any other value changes both,
// because each test excludes just the opposite side. The torso and the folded GUID stay as they
// were.
void CharacterMannequin::ApplyShirtSleeve(const ShirtAsset& a) {
  if (shirtSleeveWing != SleeveWing::Right) {
    GetBodyWearSprite("LUHand", a.leftUpperHandGuid, lUHandSwitchable);
    GetBodyWearSprite("LLHand", a.leftLowerHandGuid, lLHandSwitchable);
  }
  if (shirtSleeveWing != SleeveWing::Left) {
    GetBodyWearSprite("RUHand", a.rightUpperHandGuid, rUHandSwitchable);
    GetBodyWearSprite("RLHand", a.rightLowerHandGuid, rLHandSwitchable);
  }
}

// Counterpart of ApplyShirt for the legs and lower body. It leaves Folded alone, so the value set
// by the last shirt or outfit remains.
void CharacterMannequin::ApplyPant(const PantAsset& a) {
  GetBodyWearSprite("RULeg", a.rightUpperLegGuid, rULegSwitchable);
  GetBodyWearSprite("RLLeg", a.rightLowerLegGuid, rLLegSwitchable);
  GetBodyWearSprite("LULeg", a.leftUpperLegGuid, lULegSwitchable);
  GetBodyWearSprite("LLLeg", a.leftLowerLegGuid, lLLegSwitchable);
  GetBodyWearSprite("Lower", a.lowerBodyGuid, lowerBodySwitchable);
}

// Same rule as for shirt sleeves, with pantSleeveWing choosing the leg: Left skips the right leg,
// Right skips the left one, and otherwise both change.
void CharacterMannequin::ApplyPantSleeve(const PantAsset& a) {
  if (pantSleeveWing != SleeveWing::Left) {
    GetBodyWearSprite("RULeg", a.rightUpperLegGuid, rULegSwitchable);
    GetBodyWearSprite("RLLeg", a.rightLowerLegGuid, rLLegSwitchable);
  }
  if (pantSleeveWing != SleeveWing::Right) {
    GetBodyWearSprite("LULeg", a.leftUpperLegGuid, lULegSwitchable);
    GetBodyWearSprite("LLLeg", a.leftLowerLegGuid, lLLegSwitchable);
  }
}

void CharacterMannequin::ApplyDrape(const SpriteItemAsset& a) { GetBodyWearSprite("Drape", a.spriteGuid, drapeSwitchable); }

// Fits the hair shader to the sprite's bounds. A centre y of 0.4 and an extent y of 0.6 give an
// offset of 0.2, a spacing of 0.2 and a spread of 0.24.
void CharacterMannequin::SetHairMaterial(Part& part, const SpriteItemAsset& a) {
  for (auto& r : part) {
    if (!r) continue;
    engine::MaterialPropertyBlock block;
    // The current block is fetched before it is changed, so gradient colours set earlier by
    // SetGradient are carried along when the block is put back.
    r->GetPropertyBlock(block);
    block.SetFloat("_Offset", a.boundsCenter.y * 0.5f);
    block.SetFloat("_Spacing", a.boundsExtents.y / 3);
    block.SetFloat("_Spread", a.boundsExtents.y / 2.5f);
    r->SetPropertyBlock(block);
  }
}

// Shader values and sprite come from the same asset and must change together, as the values are
// worked out from that sprite's bounds.
void CharacterMannequin::ApplyFrontHair(const SpriteItemAsset& a) {
  SetHairMaterial(frontHair, a);
  Show(frontHair, GetSprite(a.spriteGuid));
  frontHairGuid = a.spriteGuid;
  PlayAnimation(ItemCategoryType::FrontHair);
}

void CharacterMannequin::ApplyBackHair(const SpriteItemAsset& a) {
  SetHairMaterial(backHair, a);
  Show(backHair, GetSprite(a.spriteGuid));
  backHairGuid = a.spriteGuid;
  PlayAnimation(ItemCategoryType::BackHair);
}

// Works like the front and back hair but starts no animation.
void CharacterMannequin::ApplyExtensionHair(const SpriteItemAsset& a) {
  SetHairMaterial(extensionHair, a);
  Show(extensionHair, GetSprite(a.spriteGuid));
  extensionHairGuid = a.spriteGuid;
}

namespace {
// Samples the gradient at its start, middle and end for the three shader colours, and keeps the
// offset, spacing and spread that SetHairMaterial put in the block.
void SetGradient(Part& part, const GradientColorAsset& a) {
  for (auto& r : part) {
    if (!r) continue;
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    block.SetColor("_TopColor", a.Evaluate(0));
    block.SetColor("_MidColor", a.Evaluate(0.5f));
    block.SetColor("_BottomColor", a.Evaluate(1));
    r->SetPropertyBlock(block);
  }
}
}  // namespace

// Our renderers draw no gradient, so the hair's tint is the gradient's middle.
void CharacterMannequin::ApplyFrontHairColor(const GradientColorAsset& a) {
  // Extension hair takes its colour from the front hair, which is why ApplyColorAsset has nothing
  // to do for its own category.
  SetGradient(frontHair, a);
  SetGradient(extensionHair, a);
  hairColor = a.Evaluate(0.5f);
  Tint(frontHair, hairColor);
  Tint(extensionHair, hairColor);
  frontHairColor = hairColor;
}

// Colours the back hair alone. hairColor follows whichever hair was coloured last, while
// frontHairColor and backHairColor keep the two apart.
void CharacterMannequin::ApplyBackHairColor(const GradientColorAsset& a) {
  SetGradient(backHair, a);
  hairColor = a.Evaluate(0.5f);
  Tint(backHair, hairColor);
  backHairColor = hairColor;
}

// Sets one flat tint on back and front hair and leaves the gradient in the material blocks
// untouched. Extension hair is not included; SetCustomizableData tints it separately.
void CharacterMannequin::ApplyHairColor(engine::Color color) {
  hairColor = color;
  Tint(backHair, color);
  Tint(frontHair, color);
}

// The colour is also kept in a field because the record's body colour is written from skinColor
// and not read back from a renderer.
void CharacterMannequin::ApplySkinColor(engine::Color color) {
  skinColor = color;
  Tint(skinRenderers, color);
}

// Eyebrow and beard colours are kept in no field here; GetCustomizableData reads them from the
// renderers through ColorOf.
void CharacterMannequin::SetEyebrowColor(engine::Color color) { Tint(eyebrowSwitchable, color); }
void CharacterMannequin::SetBeardColor(engine::Color color) { Tint(beardSwitchable, color); }

// Plays the reaction to a newly worn item. Categories without a state return early, and a missing
// animator, or one without that state on layer 0, is passed over, so a rig lacking these
// animations still gets dressed.
void CharacterMannequin::PlayAnimation(ItemCategoryType category) {
  const char* state = nullptr;
  switch (category) {
    case ItemCategoryType::Shirt: state = "AppliedShirt"; break;
    case ItemCategoryType::Pant: state = "AppliedPant"; break;
    case ItemCategoryType::Shoes: state = "AppliedShoe"; break;
    case ItemCategoryType::HeadWear: state = "AppliedHat"; break;
    case ItemCategoryType::FrontHair:
    case ItemCategoryType::BackHair: state = "AppliedHair"; break;
    default: return;
  }
  engine::Animator* a = animator();
  if (a && a->HasState(0, engine::Animator::StringToHash(state))) a->Play(state);
}

// --- the catalogue's calls ---

bool CharacterMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                            ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  // Face, Hair and Dress are groups, so the subcategory decides and the overload below takes over.
  // The other categories hold a single kind of item and are applied directly.
  switch (category) {
    case T::Face:
    case T::Hair:
    case T::Dress: return ApplyWearableAsset(asset, subCategory);
    case T::Shoes:
      if (auto a = As<FootWearAsset>(asset)) ApplyFootWear(*a);
      return true;
    case T::EyeWear:
      if (auto a = As<EyeWearAsset>(asset)) ApplyEyeWear(a->eyeWearGuid());
      return true;
    case T::HeadWear:
      if (auto a = As<HeadWearAsset>(asset)) ApplyHeadWear(a->headWearGuid());
      return true;
    case T::Tail:
      if (auto a = As<TailAsset>(asset)) ApplyTail(a->tailGuid);
      return true;
    default: return false;
  }
}

// True means the subcategory is handled here, not that something changed: an asset for which As
// gives null is ignored and the result is still true. Beard, ShirtSleeve and PantSleeve return
// false even after applying the asset, so false does not mean that nothing happened.
bool CharacterMannequin::ApplyWearableAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType sub) {
  using T = ItemCategoryType;
  switch (sub) {
    case T::Eyes:
      if (auto a = As<EyeAsset>(asset)) ApplyEye(a->eyeBallGuid());
      return true;
    case T::Eyebrows:
      if (auto a = As<EyebrowsAsset>(asset)) ApplyEyebrow(a->eyebrowGuid());
      return true;
    case T::Mouth:
      if (auto a = As<MouthAsset>(asset)) ApplyMouth(a->mouthGuid());
      return true;
    case T::Nose:
      if (auto a = As<NoseAsset>(asset)) ApplyNose(a->noseGuid());
      return true;
    case T::Beard:
      if (auto a = As<BeardAsset>(asset)) ApplyBeard(a->beardGuid());
      return false;
    case T::Shirt:
      if (auto a = As<ShirtAsset>(asset)) {
        ApplyShirt(*a);
        // Started here because ApplyShirt and ApplyPant play nothing themselves, whereas shoes,
        // head wear and hair start theirs inside their own Apply methods.
        PlayAnimation(T::Shirt);
      }
      return true;
    case T::Pant:
      if (auto a = As<PantAsset>(asset)) {
        ApplyPant(*a);
        PlayAnimation(T::Pant);
      }
      return true;
    case T::Drapery:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyDrape(*a);
      return true;
    case T::Shoes:
      if (auto a = As<FootWearAsset>(asset)) ApplyFootWear(*a);
      return true;
    case T::FrontHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyFrontHair(*a);
      return true;
    case T::BackHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyBackHair(*a);
      return true;
    case T::ExtensionHair:
      if (auto a = As<SpriteItemAsset>(asset)) ApplyExtensionHair(*a);
      return true;
    // The side affected is the one last chosen through ApplySleeveWing, so that call has to come
    // before this one.
    case T::ShirtSleeve:
      if (auto a = As<ShirtAsset>(asset)) ApplyShirtSleeve(*a);
      return false;
    case T::PantSleeve:
      if (auto a = As<PantAsset>(asset)) ApplyPantSleeve(*a);
      return false;
    default: return false;
  }
}

bool CharacterMannequin::ApplyColorAsset(const std::shared_ptr<WearableAsset>& asset, ItemCategoryType category,
                                         ItemCategoryType sub) {
  using T = ItemCategoryType;
  // Only these three groups have colours to choose; any other category is refused before the
  // subcategory is looked at.
  if (category != T::Face && category != T::Hair && category != T::AdultBody) return false;
  switch (sub) {
    case T::Eyebrows:
      if (auto a = As<ColorAsset>(asset)) {
        // appliedColor belongs to the asset class and not to this object, so it is shared by all
        // mannequins. UpdateWearableAssetColor sets it again from the renderers of one of them.
        EyebrowsAsset::appliedColor = a->color;
        SetEyebrowColor(a->color);
      }
      return true;
    case T::Beard:
      if (auto a = As<ColorAsset>(asset)) {
        BeardAsset::appliedColor = a->color;
        SetBeardColor(a->color);
      }
      return true;
    case T::SkinTone:
      if (auto a = As<ColorAsset>(asset)) ApplySkinColor(a->color);
      return true;
    case T::FrontHair:
      if (auto a = As<GradientColorAsset>(asset)) ApplyFrontHairColor(*a);
      return true;
    case T::BackHair:
      if (auto a = As<GradientColorAsset>(asset)) ApplyBackHairColor(*a);
      return true;
    // Counts as handled without any work, because the extension hair is coloured together with the
    // front hair.
    case T::ExtensionHair: return true;
    default: return false;
  }
}

// The category is ignored: one choice of side applies to sleeves and trouser legs alike.
void CharacterMannequin::ApplySleeveWing(ItemCategoryType, SleeveWing wing) {
  shirtSleeveWing = wing;
  pantSleeveWing = wing;
}

// Copies this mannequin's present colours into the values shared by the asset classes, with the
// front hair standing for all hair. It is needed when the shared values may still come from
// another mannequin.
void CharacterMannequin::UpdateWearableAssetColor() {
  HairAsset::appliedColor = ColorOf(frontHair);
  EyebrowsAsset::appliedColor = ColorOf(eyebrowSwitchable);
  BeardAsset::appliedColor = ColorOf(beardSwitchable);
}

bool CharacterMannequin::ApplyLittleOnesColorAsset(const std::shared_ptr<WearableAsset>& asset,
                                                   ItemCategoryType category, ItemCategoryType subCategory) {
  using T = ItemCategoryType;
  if (category != T::Face && category != T::AdultBody && category != T::FrontHair) return false;
  // FrontHair can arrive here as a category of its own, and then the subcategory is not consulted.
  // For Face and AdultBody the subcategory decides as usual.
  switch (category == T::FrontHair ? T::FrontHair : subCategory) {
    case T::Eyebrows:
      if (auto a = As<ColorAsset>(asset)) {
        EyebrowsAsset::appliedColor = a->color;
        SetEyebrowColor(a->color);
      }
      return true;
    case T::FrontHair:
      if (auto a = As<GradientColorAsset>(asset)) ApplyFrontHairColor(*a);
      return true;
    case T::SkinTone:
      if (auto a = As<ColorAsset>(asset)) ApplySkinColor(a->color);
      return true;
    default: return false;
  }
}

// The same refresh as UpdateWearableAssetColor without the beard, which ApplyLittleOnesColorAsset
// does not colour either.
void CharacterMannequin::UpdateLittleOnesAssetColor() {
  HairAsset::appliedColor = ColorOf(frontHair);
  EyebrowsAsset::appliedColor = ColorOf(eyebrowSwitchable);
}

// Each draw may come back empty, and then that part keeps what it has. The outfit is drawn as one
// DressUpAsset, so its shirt and trousers belong together. Hair gets a random flat colour, but its
// sprites are not drawn here.
void CharacterMannequin::ApplyRandomAssets(const CCAssetManagerBase& m) {
  using T = ItemCategoryType;
  if (auto a = m.RandomWearable<FaceAsset>(T::Face, false)) ApplyFace(a->faceGuid());
  if (auto a = m.RandomWearable<EyeAsset>(T::Eyes, false)) ApplyEye(a->eyeBallGuid());
  if (auto a = m.RandomWearable<EyebrowsAsset>(T::Eyebrows, false)) ApplyEyebrow(a->eyebrowGuid());
  if (auto a = m.RandomWearable<MouthAsset>(T::Mouth, false)) ApplyMouth(a->mouthGuid());
  if (auto a = m.RandomWearable<NoseAsset>(T::Nose, false)) ApplyNose(a->noseGuid());
  if (auto a = m.RandomWearable<DressUpAsset>(T::Dress, false)) ApplyBodyWear(*a);
  if (auto a = m.RandomWearable<FootWearAsset>(T::Shoes, false)) ApplyFootWear(*a);
  if (auto a = m.RandomWearable<HeadWearAsset>(T::HeadWear, true)) ApplyHeadWear(a->headWearGuid());
  if (auto a = m.RandomWearable<EyeWearAsset>(T::EyeWear, true)) ApplyEyeWear(a->eyeWearGuid());
  if (auto a = m.RandomColor<ColorAsset>(T::Eyebrows)) SetEyebrowColor(a->color);
  if (auto a = m.RandomColor<ColorAsset>(T::Hair)) ApplyHairColor(a->color);
  // The first 30 skin tones, or all of a shorter list.
  if (auto a = m.RandomColor<ColorAsset>(T::SkinTone, 0, 30)) ApplySkinColor(a->color);
}

// The manager's base body wear becomes the PrefabGuid of the body-wear file, until ReadBodyWear
// replaces it with the one from a stored file.
void CharacterMannequin::SetMannequinData(const CCAssetManagerBase& m) {
  IMannequin::SetMannequinData(m);
  bodyWearPrefabGuid = m.baseBodyWearGuid;
}

// --- the record ---

void CharacterMannequin::SaveCustomBodyWear() {
  nlohmann::json& data = BodyWearCustomizedData();
  // The first save makes up a path and keeps it, so later saves overwrite the same file.
  // PreferredGuid is set again here because the data object may have been created before the path
  // existed.
  if (bodyWearCustomizedGuid.empty()) {
    bodyWearCustomizedGuid = std::string(kBodyWearPath) + NewGuidText();
    data["PreferredGuid"] = bodyWearCustomizedGuid;
  }
  data["PrefabGuid"] = bodyWearPrefabGuid;
  // A failed write is logged and not reported to the caller, so GetCustomizableData goes on and
  // builds its record all the same.
  if (!StorageManager::Write(bodyWearCustomizedGuid, data.dump()))
    engine::Log::Warning("CharacterMannequin: the body wear " + bodyWearCustomizedGuid + " was not written");
}

// Reads the block of the first set renderer, since the hair methods give all renderers of a part
// the same values. The keys written here must match the first column of kHairMaterialKeys for
// ReadHairMaterial to find them.
nlohmann::json CharacterMannequin::HairMaterialRecord(const Part& part) const {
  engine::MaterialPropertyBlock block;
  for (const auto& r : part)
    if (r) {
      r->GetPropertyBlock(block);
      break;
    }
  return {{"Offset", block.GetFloat("_Offset")},
          {"Spacing", block.GetFloat("_Spacing")},
          {"Spread", block.GetFloat("_Spread")},
          {"TopColor", ColorArray(block.GetColor("_TopColor"))},
          {"MidColor", ColorArray(block.GetColor("_MidColor"))},
          {"BottomColor", ColorArray(block.GetColor("_BottomColor"))}};
}

// Restores what HairMaterialRecord wrote. It starts from each renderer's current block, so a key
// that is absent or of the wrong type leaves that one value as it was and does not spoil the rest.
void CharacterMannequin::ReadHairMaterial(const nlohmann::json& node, Part& part) {
  if (!node.is_object()) return;
  for (auto& r : part) {
    if (!r) continue;
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    for (int i = 0; i < 6; ++i) {
      auto v = node.find(kHairMaterialKeys[i][0]);
      if (v == node.end()) continue;
      engine::Color c;
      // Indices 0 to 2 are floats and must be finite numbers; 3 to 5 are colours, checked by
      // ReadColorArray.
      if (i < 3 && v->is_number() && std::isfinite(v->get<double>())) block.SetFloat(kHairMaterialKeys[i][1], *v);
      else if (i >= 3 && ReadColorArray(*v, c)) block.SetColor(kHairMaterialKeys[i][1], c);
    }
    r->SetPropertyBlock(block);
  }
}

// Builds the record that SetCustomizableData reads. The character's GUID is made up on the first
// call and kept, so saving again refers to the same character.
CustomizableData CharacterMannequin::GetCustomizableData() {
  if (customizedGuid_.empty()) customizedGuid_ = std::string(kCustomCharacterPath) + NewGuidText();
  // Must run before the bodyWear node is filled: a first save creates the file's path, and
  // ReadBodyWear expects to find that path in the record.
  SaveCustomBodyWear();
  // Writes null for a part without a GUID, otherwise the GUID and the part's present colour, in
  // the layout ReadSkinPart takes apart.
  auto colorNode = [](const char* key, const std::string& guid, const Part& part) -> nlohmann::json {
    if (guid.empty()) return nullptr;
    return {{key, guid}, {"color", ColorText(ColorOf(part))}};
  };
  nlohmann::json wearables = {{"headWear", GuidNode(headWearGuid)},
                              {"eyeWear", GuidNode(eyeWearGuid)},
                              {"footWear", GuidNode(footWearGuid)},
                              {"bodyWear", GuidNode(BodyWearPreferredGuid())},
                              {"neckWear", GuidNode(neckWearGuid)},
                              {"purseWear", GuidNode(purseWearGuid)}};
  // One colour text, taken from the front hair, stands for all the hair, and loading applies it to
  // front, back and extension hair. The gradient colours travel in the three material records.
  nlohmann::json skin = {
      {"hairHandler",
       {{"backHair", TextOrNull(backHairGuid)},
        {"foreHair", TextOrNull(frontHairGuid)},
        {"foreHairData", HairMaterialRecord(frontHair)},
        {"backHairData", HairMaterialRecord(backHair)},
        {"extensionHairData", HairMaterialRecord(extensionHair)},
        {"color", ColorText(ColorOf(frontHair))}}},
      {"eyeHandler", {{"eyeBall", TextOrNull(eyeGuid)}}},
      {"mouthHandler", GuidNode(mouthGuid, "mouth")},
      {"noseHandler", GuidNode(noseGuid, "nose")},
      {"faceHandler", GuidNode(faceGuid, "face")},
      {"eyebrowHandler", colorNode("eyebrow", eyebrowGuid, eyebrowSwitchable)},
      {"beardHandler", colorNode("beard", beardGuid, beardSwitchable)},
      {"wingHandler", GuidNode(wingGuid, "wing")},
      {"tailHandler", GuidNode(tailGuid, "tail")},
      {"bodyColorHandler", {{"color", ColorText(skinColor)}}}};
  // Starts from an empty object, so nothing from an earlier record lingers in the new one.
  characterCustomizedData = nlohmann::json::object();
  characterCustomizedData["wearables"] = std::move(wearables);
  characterCustomizedData["skin"] = std::move(skin);
  characterCustomizedData["MannequinGuid"] = mannequinGuid;
  characterCustomizedData["CharacterName"] = characterName_;
  characterCustomizedData["CharacterHeight"] = characterHeight;
  return {prefabGuid, customizedGuid_, characterCustomizedData};
}

// An empty GUID leaves the part's sprite and colour as they are but still empties the stored
// field. The colour is read only along with a GUID, and a missing or unreadable one keeps the
// present tint.
void CharacterMannequin::ReadSkinPart(const nlohmann::json& entry, const char* key, Part& part, std::string& stored) {
  const std::string guid = TextOf(entry, key);
  if (!CustomizableAsset::IsEmptyGuid(guid)) {
    Show(part, GetSprite(guid));
    engine::Color c;
    if (entry.is_object() && entry.contains("color") && ParseColorText(entry["color"], c)) Tint(part, c);
  }
  stored = guid;
}

// Stricter than ApplyFootWear: without a usable template it returns before changing anything, so
// pictures and footWearGuid stay in step. No animation is played while loading.
void CharacterMannequin::ReadShoes(const nlohmann::json& entry) {
  const std::string guid = TextOf(entry, "guid");
  if (CustomizableAsset::IsEmptyGuid(guid)) return;
  FootWear* tpl = AssetLoader::LoadCataloguedAsset<FootWear>(guid);
  if (!tpl) return;
  auto shoe = tpl->RFoot ? tpl->RFoot->sprite() : nullptr;
  auto sock = tpl->rSocks ? tpl->rSocks->sprite() : nullptr;
  Show(rShoe, shoe);
  Show(lShoe, shoe);
  Show(rSock, sock);
  Show(lSock, sock);
  // Prefers the template's own prefab GUID and falls back to the one in the record when the
  // template has none.
  footWearGuid = tpl->PrefabGuid().empty() ? guid : tpl->PrefabGuid();
}

// Returns the file's JSON object, or null for any reason it can't be used, so callers need a
// single test. The owner's name is only for the log.
nlohmann::json CharacterMannequin::ReadBodyWearFile(const std::string& path, const char* owner) {
  // Only files of our own folder, under the writable root.
  if (path.rfind(kBodyWearPath, 0) != 0 || !StorageManager::IsSafeName(path)) {
    engine::Log::Warning(std::string(owner) + ": the body wear \"" + path + "\" is not a body-wear file; ignored");
    return nullptr;
  }
  // A file that yields no text is treated as absent: null is returned, and nothing is logged or
  // moved.
  const std::string text = StorageManager::ReadNow(path, "");
  if (text.empty()) return nullptr;
  // Checked before parsing, so an oversized text never reaches the parser.
  if (text.size() > kMaxBodyWearBytes) {
    engine::Log::Warning(std::string(owner) + ": the body wear " + path + " is too large; set aside");
    StorageManager::MoveAside(path);
    return nullptr;
  }
  nlohmann::json file = StorageManager::ParseJson(path, text, nullptr);
  if (!file.is_object()) {
    // Null is the fallback handed to ParseJson and is not moved here. Valid JSON of another kind,
    // such as an array or a number, is set aside.
    if (!file.is_null()) StorageManager::MoveAside(path);
    return nullptr;
  }
  return file;
}

// Changes nothing until the file has been read, so a missing or refused file leaves the current
// outfit and its data whole.
void CharacterMannequin::ReadBodyWear(const nlohmann::json& entry) {
  const std::string path = TextOf(entry, "guid");
  if (path.empty()) return;
  const nlohmann::json file = ReadBodyWearFile(path, "CharacterMannequin");
  if (file.is_null()) return;
  bodyWearPrefabGuid = TextOf(file, "PrefabGuid");
  bodyWearCustomizedGuid = path;
  // Begins a fresh object, so keys of the previous outfit are not written into this one's file at
  // the next save. GetBodyWearSprite then adds the keys as it shows the parts.
  bodyWearCustomizedData_ = nlohmann::json{{"PreferredGuid", path}};
  for (const char* key : kPartKeys) {
    auto it = file.find(key);
    if (it == file.end() || !it->is_string()) continue;
    if (Part* part = PartOfKey(key)) GetBodyWearSprite(key, *it, *part);
  }
  // Folded dresses no part, so the loop over part keys does not cover it and it is copied by
  // itself.
  if (auto it = file.find("Folded"); it != file.end() && it->is_string()) bodyWearCustomizedData_["Folded"] = *it;
}

// Loads a record into this mannequin. The given GUID becomes the character's own, so the next
// GetCustomizableData keeps it and does not make up a new one. Missing or malformed nodes are
// tolerated throughout.
void CharacterMannequin::SetCustomizableData(const std::string& guid, const nlohmann::json& node) {
  prefabGuid = TextOf(node, "PrefabGuid");
  mannequinGuid = TextOf(node, "MannequinGuid");
  customizedGuid_ = guid;
  characterName_ = TextOf(node, "CharacterName");
  // A record without a height (or with a bad one) stands at full height;
  // any other height a file holds is brought within the creator's sizes.
  float height = 1.0f;
  if (node.is_object())
    if (auto it = node.find("CharacterHeight"); it != node.end() && it->is_number()) {
      // Read as a double and clamped before the cast, so 1e300 ends at kMaxHeight and cannot
      // overflow a float. Zero, -2 or a text leaves the height at 1.
      const double h = it->get<double>();
      if (std::isfinite(h) && h > 0)
        height = static_cast<float>(std::clamp<double>(h, CharacterBehaviour::kMinHeight, CharacterBehaviour::kMaxHeight));
    }
  SetCharacterHeight(height);

  // Stands in for any missing node. wear, skin and the results of entry are references that may
  // point at it, so it has to outlive them and be declared before them.
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& wear = node.is_object() && node.contains("wearables") && node["wearables"].is_object()
                                   ? node["wearables"]
                                   : empty;
  // Returns a reference to avoid copying subtrees. On JSON that is not an object, find gives end,
  // so the empty object comes back.
  auto entry = [&](const nlohmann::json& from, const char* key) -> const nlohmann::json& {
    auto it = from.find(key);
    return it != from.end() ? *it : empty;
  };
  // Stores the GUID and shows the result even when it is empty, so a record without this item
  // takes off what was worn. ReadSkinPart, by contrast, leaves the picture alone.
  auto slotItem = [&](const char* key, Part& part, std::string& stored) {
    stored = TextOf(entry(wear, key), "guid");
    Show(part, GetTemplateSprite(stored));
  };
  slotItem("headWear", headWear, headWearGuid);
  slotItem("eyeWear", eyeWear, eyeWearGuid);
  ReadShoes(entry(wear, "footWear"));
  ReadBodyWear(entry(wear, "bodyWear"));
  slotItem("purseWear", purseWear, purseWearGuid);
  slotItem("neckWear", neckWear, neckWearGuid);

  const nlohmann::json& skin =
      node.is_object() && node.contains("skin") && node["skin"].is_object() ? node["skin"] : empty;
  ReadSkinPart(entry(skin, "mouthHandler"), "mouth", mouthSwitchable, mouthGuid);
  ReadSkinPart(entry(skin, "noseHandler"), "nose", noseSwitchable, noseGuid);
  ReadSkinPart(entry(skin, "eyebrowHandler"), "eyebrow", eyebrowSwitchable, eyebrowGuid);
  ReadSkinPart(entry(skin, "beardHandler"), "beard", beardSwitchable, beardGuid);
  ReadSkinPart(entry(skin, "faceHandler"), "face", faceSwitchable, faceGuid);
  ReadSkinPart(entry(skin, "eyeHandler"), "eyeBall", eyeBallSwitchable, eyeGuid);
  const nlohmann::json& hair = entry(skin, "hairHandler");
  // The hair GUIDs are taken over as they stand, but the sprites change only if they load, so
  // otherwise the present hair stays visible.
  frontHairGuid = TextOf(hair, "foreHair");
  backHairGuid = TextOf(hair, "backHair");
  if (auto s = GetSprite(frontHairGuid)) Show(frontHair, s);
  if (auto s = GetSprite(backHairGuid)) Show(backHair, s);
  if (hair.is_object()) {
    ReadHairMaterial(entry(hair, "foreHairData"), frontHair);
    ReadHairMaterial(entry(hair, "backHairData"), backHair);
    ReadHairMaterial(entry(hair, "extensionHairData"), extensionHair);
    engine::Color c;
    // The flat tint goes on after the material values and leaves them alone. ApplyHairColor covers
    // front and back, so the extension hair is tinted by its own call.
    if (hair.contains("color") && ParseColorText(hair["color"], c)) {
      ApplyHairColor(c);
      Tint(extensionHair, c);
    }
  }
  ReadSkinPart(entry(skin, "tailHandler"), "tail", tail, tailGuid);
  ReadSkinPart(entry(skin, "wingHandler"), "wing", wing, wingGuid);
  const nlohmann::json& body = entry(skin, "bodyColorHandler");
  engine::Color c;
  // The colour is taken only if there are skin renderers to carry it and its alpha is at least
  // 0.5: one with alpha 0.2 is ignored, and the skin stays as it was.
  if (body.is_object() && body.contains("color") && !skinRenderers.empty() && ParseColorText(body["color"], c) &&
      c.a >= 0.5f)
    ApplySkinColor(c);
}

// Removes the stored character and its body wear, each only if it has been given a GUID. The GUID
// fields and the pictures on this mannequin are not touched.
void CharacterMannequin::ResetCharacter() {
  if (!customizedGuid_.empty()) CustomAssetManager::DestroyCustomizable(customizedGuid_);
  if (!bodyWearCustomizedGuid.empty()) CustomAssetManager::DestroyCustomizable(bodyWearCustomizedGuid);
}

// Reports the present look, mostly as sprite names read from the renderers and not from the GUID
// fields. Parts without a sprite send nothing, while the outfit name (Category_04) and the face
// colour (Category_12) are sent each time. The left shoe speaks for the pair.
void CharacterMannequin::SendAnalyticsEvents() {
  auto send = [this](const char* param, const std::string& value) { SendCreatorEvent(param, value); };
  auto spriteName = [](const Part& p) -> std::string {
    auto s = SpriteOf(p);
    return s ? s->name() : std::string();
  };
  auto named = [&](const char* param, const Part& p) {
    if (SpriteOf(p)) send(param, spriteName(p));
  };
  named("Category_01", shirtSwitchable);
  named("Category_02", lowerBodySwitchable);
  named("Category_03", drapeSwitchable);
  send("Category_04", bodyWearParameterValue);
  named("Category_05", lShoe);
  named("Category_06", headWear);
  named("Category_07", eyeWear);
  named("Category_08", neckWear);
  named("Category_09", purseWear);
  named("Category_10", tail);
  named("Category_11", wing);
  send("Category_12", AnalyticsColor(ColorOf(faceSwitchable)));
  named("Category_13", eyeBallSwitchable);
  named("Category_14", mouthSwitchable);
  // Where colour matters the value joins sprite name and colour with an underscore, so a sprite
  // named Brow gives "Brow_" followed by the colour text. Front hair and beard follow the same
  // form.
  if (SpriteOf(eyebrowSwitchable))
    send("Category_15", spriteName(eyebrowSwitchable) + "_" + AnalyticsColor(ColorOf(eyebrowSwitchable)));
  named("Category_16", noseSwitchable);
  if (SpriteOf(frontHair)) send("Category_17", spriteName(frontHair) + "_" + AnalyticsColor(ColorOf(frontHair)));
  named("Category_18", backHair);
  if (SpriteOf(beardSwitchable))
    send("Category_19", spriteName(beardSwitchable) + "_" + AnalyticsColor(ColorOf(beardSwitchable)));
  named("Category_20", capeSwitchable);
}

// Binds the renderer groups and three GUIDs to their names, after the base class has bound its own
// fields. The strings are the names under which the values are stored, so a renamed member should
// keep its string.
void CharacterMannequin::SerializeFields(engine::Fields& f) {
  IMannequin::SerializeFields(f);
  f.refs("rUHandSwitchable", rUHandSwitchable);
  f.refs("rLHandSwitchable", rLHandSwitchable);
  f.refs("lUHandSwitchable", lUHandSwitchable);
  f.refs("lLHandSwitchable", lLHandSwitchable);
  f.refs("shirtSwitchable", shirtSwitchable);
  f.refs("lowerBodySwitchable", lowerBodySwitchable);
  f.refs("drapeSwitchable", drapeSwitchable);
  f.refs("rULegSwitchable", rULegSwitchable);
  f.refs("rLLegSwitchable", rLLegSwitchable);
  f.refs("lULegSwitchable", lULegSwitchable);
  f.refs("lLLegSwitchable", lLLegSwitchable);
  f.refs("capeSwitchable", capeSwitchable);
  f.refs("lShoe", lShoe);
  f.refs("rShoe", rShoe);
  f.refs("lSock", lSock);
  f.refs("rSock", rSock);
  f.refs("headWear", headWear);
  f.refs("eyeWear", eyeWear);
  f.refs("neckWear", neckWear);
  f.refs("purseWear", purseWear);
  f.refs("tail", tail);
  f.refs("wing", wing);
  f.refs("backHair", backHair);
  f.refs("frontHair", frontHair);
  f.refs("extensionHair", extensionHair);
  f.refs("eyeBallSwitchable", eyeBallSwitchable);
  f.refs("faceSwitchable", faceSwitchable);
  f.refs("mouthSwitchable", mouthSwitchable);
  f.refs("noseSwitchable", noseSwitchable);
  f.refs("beardSwitchable", beardSwitchable);
  f.refs("eyebrowSwitchable", eyebrowSwitchable);
  f.refs("skinRenderers", skinRenderers);
  f("bodyWearPrefabGuid", bodyWearPrefabGuid);
  f("bodyWearCustomizedGuid", bodyWearCustomizedGuid);
  f("CharacterReferenceGuid", CharacterReferenceGuid);
}

}  // namespace Game::Creators
