// What adults wear and how they look: the wear record puts its items on when
// the character is set up, a slot keeps what it already wears, a second hat
// pushes the first off, skin colours are read with bounds, and worn items and
// looks (with the keys nobody reads) come back after the room is left and
// opened again.
#include <gtest/gtest.h>

#include <string>

#include "CharacterRoomFixture.h"
#include "LooseItem.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/IEBed.h"
#include "characters/wearables/skin/NewBornSkinData.h"
#include "characters/wearables/wear/BabyWearablesData.h"
#include "characters/wearables/wear/EyeLensWear.h"
#include "characters/wearables/wear/NewBornBabyWearablesData.h"
#include "characters/wearables/wear/GloveWear.h"
#include "characters/wearables/wear/HeadWear.h"
#include "characters/wearables/wear/MaskWear.h"
#include "ShippedGuids.h"

using Game::CharacterBehaviour;
using Game::IOSimple;
using nlohmann::json;

namespace {
constexpr const char* kHat = "347c3c20388a9383bd50c7a0128455d7";
constexpr const char* kGlasses = "6ca44f051fe49bf79a2b2a06a0800421";
constexpr const char* kLensGlasses = "0de92bd62244aec9dd5f1f3ba970bb02";
// The lens GUIDs have two uses below: as lenses for the glasses, and as sprites for an expression,
// where any catalogue sprite unlike the authored ones will do.
constexpr const char* kBlueLens = "c67d1ccbb395d67b1a916f9c9d614fde";
constexpr const char* kBoyMouthSprite = "7addb58dadcf14d7d1d8067ff8e05955";
// The newborn test spells this same GUID out inside its raw JSON text, so a change here has to be
// made there too.
constexpr const char* kPacifier = "8934b93315f3305e9f0d58d8e922162f";
constexpr const char* kPinkLens = "e7136b60bc513b1dc4c5e831beca683f";

class WearAndSkin : public CharacterRoomTest {
 protected:
  // Reads one renderer for the whole body colour. The list must not be empty, since front() on an
  // empty container is undefined.
  static engine::Color HeadColor(CharacterBehaviour* boy) {
    return boy->skinData.bodyColorHandler.allSkin.front()->color();
  }
};

TEST_F(WearAndSkin, ARecordWithoutWearablesPutsTheDefaultsOnAndLeavesTheBandAidPlacesEmpty) {
  // Authored defaults: a hat on the head and glasses in the first band-aid
  // place (any item will do there).
  auto* tpl = Game::AssetLoader::LoadAssetByGUID<CharacterBehaviour>(kBoy);
  ASSERT_NE(tpl, nullptr);
  // slots[0] is written just below, so a wrong size has to stop the test here.
  ASSERT_EQ(tpl->wearablesData.bandAidWearHandler.slots.size(), 3u);
  // The defaults go into the character template because PlaceBoy builds the boy from it, and they
  // have to be there before his set-up runs.
  tpl->wearablesData.headWearHandler.defaultGuid = kHat;
  tpl->wearablesData.bandAidWearHandler.slots[0].defaultGuid = kGlasses;
  CharacterBehaviour* boy = PlaceBoy();
  // The template is loaded by GUID and can be used again, so the defaults are wiped at once,
  // before the ASSERT that could leave the test early. Otherwise a later boy could start with a
  // hat.
  tpl->wearablesData.headWearHandler.defaultGuid.clear();
  tpl->wearablesData.bandAidWearHandler.slots[0].defaultGuid.clear();
  ASSERT_NE(boy, nullptr);

  IOSimple* hat = boy->wearablesData.headWearHandler.current.get();
  ASSERT_NE(hat, nullptr);
  // A slot is pending while it holds only the loaded template; once set-up has made a real item of
  // it, the flag is off.
  EXPECT_FALSE(boy->wearablesData.headWearHandler.IsPending());
  EXPECT_EQ(hat->Parent(), boy);
  EXPECT_EQ(hat->id, Core::ID::HEAD_WEAR);
  EXPECT_TRUE(hat->transform()->IsChildOf(boy->transform()));
  EXPECT_EQ(hat->HeldSystem(), room);
  EXPECT_NEAR(hat->transform()->localPosition().y, 0.0f, 1e-3f);
  EXPECT_TRUE(boy->wearablesData.initialized);
  // Slot 0 had a default too, yet it stays empty: the band-aid slots ignore defaultGuid, unlike
  // the head slot.
  for (auto& slot : boy->wearablesData.bandAidWearHandler.slots) EXPECT_EQ(slot.current.get(), nullptr);

  // The listed keys are written even for empty slots. The band-aid places share one key and number
  // their GUIDs, guid_0 for the first, and an empty place is written as the text none, not as
  // null.
  const json wear = boy->ToJSON(json::object())["wearables"];
  for (const char* key : {"headWear", "eyeWear", "footWear", "maskWear", "bodyWear", "bandAidWear", "rightGlove",
                          "leftGlove", "salineBand", "stethoscope", "plaster"})
    EXPECT_TRUE(wear.contains(key)) << key;
  EXPECT_EQ(wear["headWear"]["guid"], kHat);
  EXPECT_EQ(wear["bandAidWear"]["guid_0"], "none");
  EXPECT_EQ(wear["eyeWear"]["guid"], "none");
}

TEST_F(WearAndSkin, ARecordNamingTheWornItemKeepsThatInstanceAndNoneEmptiesTheSlot) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  IOSimple* glasses = MakeItem(kGlasses);
  ASSERT_NE(glasses, nullptr);
  ASSERT_TRUE(boy->wearablesData.Apply(glasses));
  Frames(20);

  // The pointer is compared, not the GUID: a second pair made from the same GUID would pass a GUID
  // check although the worn pair had been replaced. Nothing may be pending either, or a copy would
  // still be waiting.
  boy->wearablesData.FromJSON(json{{"eyeWear", {{"guid", kGlasses}}}});
  EXPECT_EQ(boy->wearablesData.eyeWearHandler.current.get(), glasses);
  EXPECT_FALSE(boy->wearablesData.eyeWearHandler.IsPending());
  // A user-made item is written under its customised GUID and kept by it too.
  glasses->SetCustomizedGuid("CustomObjects/made-by-me");
  // If the slot knew its item by the prefab GUID alone, the next FromJSON would not recognise what
  // is worn and would try to replace it.
  EXPECT_EQ(boy->ToJSON(json::object())["wearables"]["eyeWear"]["guid"], "CustomObjects/made-by-me");
  boy->wearablesData.FromJSON(json{{"eyeWear", {{"guid", "CustomObjects/made-by-me"}}}});
  EXPECT_EQ(boy->wearablesData.eyeWearHandler.current.get(), glasses);

  // Before set-up: the loaded template is written back unchanged.
  Game::WearablesData fresh;
  // This data belongs to no character, so FromJSON can only load: the glasses are held as a
  // template and marked pending, while none leaves the head slot empty. A save in this state still
  // has to name the glasses.
  fresh.FromJSON(json{{"eyeWear", {{"guid", kGlasses}}}, {"headWear", {{"guid", "none"}}}});
  EXPECT_TRUE(fresh.eyeWearHandler.IsPending());
  const json again = fresh.ToJSON(nullptr);
  EXPECT_EQ(again["eyeWear"]["guid"], kGlasses);
  EXPECT_EQ(again["headWear"]["guid"], "none");
  // A later record overrides one that is still pending: none drops the template held in the slot.
  fresh.FromJSON(json{{"eyeWear", {{"guid", "none"}}}});
  EXPECT_EQ(fresh.eyeWearHandler.current.get(), nullptr);
}

TEST_F(WearAndSkin, ASecondHatPushesTheFirstOffAndTheHairFollowsTheHatThatIsWorn) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  auto* first = MakeItem<Game::HeadWear>(kHat);
  auto* second = MakeItem<Game::HeadWear>(kHat);
  ASSERT_TRUE(first && second);
  // The hair checks below depend on this flag of the hat prefab.
  ASSERT_TRUE(first->hideFrontHair);
  engine::SpriteRenderer* front = boy->skinData.hairHandler.foreHair.get();
  ASSERT_NE(front, nullptr);

  // Apply fills the slot at once, but the hat needs some frames to settle, and the fore hair hides
  // only then. So the hair goes off under the first hat, on while the second is on its way, and
  // off again once that one sits.
  ASSERT_TRUE(boy->wearablesData.Apply(first));
  Frames(15);
  EXPECT_FALSE(front->enabled());
  EXPECT_EQ(first->Parent(), boy);

  ASSERT_TRUE(boy->wearablesData.Apply(second));
  // The first one is loose again and shrinks to its resting size.
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_FALSE(first->transform()->IsChildOf(boy->transform()));
  // Both hats come from one prefab, so only the pointers tell them apart; the saved GUID is the
  // same for either.
  EXPECT_EQ(boy->wearablesData.headWearHandler.current.get(), second);
  EXPECT_TRUE(front->enabled());
  Frames(30);
  EXPECT_NEAR(first->LocalScale().x, Game::HeadWear::kRestingScale.x, 1e-3f);
  EXPECT_EQ(second->Parent(), boy);
  EXPECT_FALSE(front->enabled());
  EXPECT_EQ(boy->ToJSON(json::object())["wearables"]["headWear"]["guid"], kHat);
}

TEST_F(WearAndSkin, GlovesGoRightThenLeftAndAThirdIsRefused) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  // These gloves are built in code and not by MakeItem, so the parent, the collider and the room
  // as their system are set by hand.
  auto glove = [this](const char* name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetParent(room->transform(), false);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    auto* g = o->AddComponent<Game::GloveWear>();
    g->SetISystem(room);
    return g;
  };
  Game::GloveWear* a = glove("GloveA");
  Game::GloveWear* b = glove("GloveB");
  Game::GloveWear* c = glove("GloveC");
  ASSERT_EQ(a->id, Core::ID::GLOVE);
  Game::WearablesData& wear = boy->wearablesData;
  // One Apply serves both hands: the right slot if it is free, else the left, and false when both
  // are taken. A refused glove leaves the two worn ones where they are.
  EXPECT_TRUE(wear.Apply(a));
  EXPECT_TRUE(wear.Apply(b));
  EXPECT_FALSE(wear.Apply(c));
  EXPECT_EQ(wear.rightGloveHandler.current.get(), a);
  EXPECT_EQ(wear.leftGloveHandler.current.get(), b);
  EXPECT_TRUE(a->transform()->IsChildOf(wear.rightGloveHandler.anchor->transform()));
  // Pulled off the right hand, the next glove takes its place.
  // The character tells the glove's handler as it leaves.
  a->SetParent(nullptr, nullptr);
  EXPECT_EQ(wear.rightGloveHandler.current.get(), nullptr);
  // SetParent has already emptied the slot, so this second removal finds no slot holding the
  // glove. False here means there was nothing left to do, not that the removal failed.
  EXPECT_FALSE(wear.OnRemoveExternally(a));
  // The right hand is filled again while the left is still taken, so the choice follows which slot
  // is free and not a running turn.
  EXPECT_TRUE(wear.Apply(c));
  EXPECT_EQ(wear.rightGloveHandler.current.get(), c);
}

TEST_F(WearAndSkin, AnOxygenMaskEndsTheOxygenThoughtAndShowsItsWornLookUntilItComesOff) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Game::ThoughtBehaviour* thought = boy->thought.get();
  ASSERT_NE(thought, nullptr);
  thought->FromJSON({{"thought", Game::ToString(static_cast<Game::Thought>(29))}});
  int completed = 0;
  // The callback has to be added before the mask goes on. Completion runs inside ApplyMaskWear,
  // with no frames in between, and must be reported exactly once.
  thought->AddThoughtCompleteCallback([&completed] { ++completed; });
  auto* mask = MakeItem<Game::MaskWear>(kOxygenMask);
  ASSERT_NE(mask, nullptr);
  ASSERT_EQ(mask->id, Core::ID::MASKWEAR);
  ASSERT_TRUE(boy->ApplyMaskWear(mask));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(thought->IsThoughtPresent());
  // Applying swaps the worn sprite in at once. Taking the parent away is enough to swap it back,
  // with no separate call on the mask.
  EXPECT_EQ(mask->Renderer()->sprite(), mask->appliedSprite);
  mask->SetParent(nullptr, nullptr);
  EXPECT_FALSE(boy->wearablesData.OnRemoveExternally(mask)) << "the character already told its handler";
  EXPECT_EQ(mask->Renderer()->sprite(), mask->unappliedSprite);
  EXPECT_EQ(boy->wearablesData.maskWearHandler.current.get(), nullptr);
}

TEST_F(WearAndSkin, NoHatGoesOnSomeoneLyingInBed) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Game::IEBed* bed = MakeBed("Bed", "2e9c3f405162738495a6b7c8d9e0f1a2", {5, -7, 2});
  ASSERT_TRUE(bed->OnHandleInteractee(boy));
  // The frames let the bed take him and the ASSERT on Parent proves it, so the refusal below is
  // about a boy in bed and not one still standing.
  Frames(10);
  ASSERT_EQ(boy->Parent(), bed);
  IOSimple* hat = MakeItem(kHat);
  EXPECT_FALSE(boy->wearablesData.Apply(hat));
  EXPECT_EQ(boy->wearablesData.headWearHandler.current.get(), nullptr);
}

TEST_F(WearAndSkin, AnExpressionChangesEyesBrowsAndMouthAndTheResetBringsBackOnlyTheEyes) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Game::SkinData& skin = boy->skinData;
  // The authored sprites are kept for comparison and must both exist: with null sprites, the later
  // equality checks could pass without showing anything.
  const auto eyes = skin.eyeHandler.renderers.front()->sprite();
  const auto mouth = skin.mouthHandler.renderers.front()->sprite();
  ASSERT_TRUE(eyes && mouth);
  // The third GUID is the mouth's. The eyes and the mouth must both change here, or the reset
  // below would have nothing to tell apart.
  skin.ChangeExpressionSprites(kBlueLens, kPinkLens, kBlueLens);
  const auto expression = skin.mouthHandler.renderers.front()->sprite();
  EXPECT_NE(expression, mouth);
  EXPECT_NE(skin.eyeHandler.renderers.front()->sprite(), eyes);
  skin.ResetExpressionSprites("");
  EXPECT_EQ(skin.eyeHandler.renderers.front()->sprite(), eyes);
  // The reset leaves the mouth in its expression, so a caller that wants the authored mouth back
  // has to ask for it by other means.
  EXPECT_EQ(skin.mouthHandler.renderers.front()->sprite(), expression);
  // A GUID no catalogue holds shows the feature's own sprite.
  skin.ChangeExpressionSprites("", "", "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(skin.mouthHandler.renderers.front()->sprite(), mouth);
}

TEST_F(WearAndSkin, TheSmallerKindsReadTheirWearInAnyKeyOrderAndOnlyAsTheSlotsItemType) {
  Game::NewBornBabyWearablesData newBorn;
  newBorn.FromJSON(json::parse(R"({"bodyWear": {"guid": "none"}, "headWear": {"guid": "none"},
                                    "pacifier": {"guid": "8934b93315f3305e9f0d58d8e922162f"}})"));
  // No character is set up here, so current holds the loaded pacifier template and the slot is
  // pending. It must still be written under its GUID.
  ASSERT_NE(newBorn.pacifierHandler.current.get(), nullptr);
  EXPECT_TRUE(newBorn.pacifierHandler.IsPending());
  const json written = newBorn.ToJSON(nullptr);
  EXPECT_EQ(written["pacifier"]["guid"], kPacifier);
  EXPECT_EQ(written["bodyWear"]["guid"], "none");
  // The newborn's record has these three keys and no others, whereas the toddler's below also has
  // eyes and feet.
  EXPECT_EQ(written.size(), 3u);

  // A hat named where a pacifier belongs is not a pacifier.
  Game::BabyWearablesData toddler;
  toddler.FromJSON(json{{"pacifier", {{"guid", kHat}}}, {"eyeWear", {{"guid", kGlasses}}}});
  // The hat's GUID is a valid one, but the item's type does not fit, so the slot stays empty. The
  // eyeWear key beside it is still read.
  EXPECT_EQ(toddler.pacifierHandler.current.get(), nullptr);
  EXPECT_TRUE(toddler.eyeWearHandler.IsPending());
  const json toddlerWear = toddler.ToJSON(nullptr);
  for (const char* key : {"headWear", "pacifier", "eyeWear", "footWear", "bodyWear"})
    EXPECT_TRUE(toddlerWear.contains(key)) << key;

  // The small skin records keep what they are given and write null for the rest.
  Game::NewBornSkinData skin;
  EXPECT_FALSE(skin.hairHandler.hasBack);
  skin.FromJSON(json{{"hairHandler", {{"foreHair", ""}, {"foreHairData", {{"Offset", 1}}}}}});
  // A newborn's hair has no wig key, unlike an adult's. A handler that was given no data keeps its
  // key and is written as null, which is why the record still has six keys.
  const json back = skin.ToJSON();
  EXPECT_EQ(back["hairHandler"]["foreHairData"]["Offset"], 1);
  EXPECT_FALSE(back["hairHandler"].contains("wig"));
  EXPECT_TRUE(back["noseHandler"].is_null());
  EXPECT_EQ(back.size(), 6u);
}

// One colour text and its outcome. applied and logged are separate because a readable but too
// clear colour is ignored silently, while unreadable text is ignored with a log line. shown is not
// read when applied is false.
struct ColorCase {
  const char* label;
  const char* text;
  bool applied;        // the colour shows
  engine::Color shown;  // when applied
  bool logged;
};

// The test library finds this by name and prints the label for a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.label; }

class SkinColorText : public WearAndSkin, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(SkinColorText, BodyColourIsReadWithBoundsAndMostlyClearColoursAreIgnored) {
  const ColorCase& c = GetParam();
  const json record{{"guid", kBoy}, {"skin", {{"bodyColorHandler", {{"color", c.text}}}}}};
  CharacterBehaviour* boy = PlaceBoy(record);
  ASSERT_NE(boy, nullptr);
  // A refused text leaves the authored colour in place, which is white, so that is what the
  // renderer must show then.
  const engine::Color authored = engine::Color::white();
  const engine::Color want = c.applied ? c.shown : authored;
  const engine::Color got = HeadColor(boy);
  // The tolerance covers rounding from bytes: 0x88 is 136 / 255 = 0.5333, written as 0.533 in the
  // table.
  EXPECT_NEAR(got.r, want.r, 0.01f);
  EXPECT_NEAR(got.g, want.g, 0.01f);
  EXPECT_NEAR(got.b, want.b, 0.01f);
  EXPECT_NEAR(got.a, want.a, 0.01f);
  EXPECT_EQ(log.Contains("unreadable skin colour"), c.logged);
  // Whatever it read, the record goes back as it came.
  EXPECT_EQ(boy->ToJSON(json::object())["skin"]["bodyColorHandler"]["color"], c.text);
}

// Three, four and eight digits are read here, and a short form doubles each digit. 0F08 becomes 00
// FF 00 88, alpha 0.533, and shows. 0F07 has alpha 0x77, 119 / 255 = 0.467, and is ignored, so the
// limit lies between the two. F00 has no alpha and counts as opaque. Seven or ten digits, a letter
// outside hex and a leading hash are unreadable.
INSTANTIATE_TEST_SUITE_P(
    Texts, SkinColorText,
    ::testing::Values(ColorCase{"Opaque", "00FF00FF", true, {0, 1, 0, 1}, false},
                      ColorCase{"AlphaZero", "FF000000", false, {}, false},
                      ColorCase{"ShortForm", "F00", true, {1, 0, 0, 1}, false},
                      ColorCase{"ShortAlphaOver", "0F08", true, {0, 1, 0, 0.533f}, false},
                      ColorCase{"ShortAlphaUnder", "0F07", false, {}, false},
                      ColorCase{"SevenDigits", "FF00000", false, {}, true},
                      ColorCase{"NotHex", "GG0000FF", false, {}, true},
                      ColorCase{"HashInside", "#FF0000FF", false, {}, true},
                      ColorCase{"Empty", "", false, {}, true},
                      ColorCase{"TooLong", "FF0000FF00", false, {}, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WearAndSkin, AnUnreadableNoseColourShowsGreyAndUnknownSpritesKeepTheAuthoredOnes) {
  const json record{{"guid", kBoy},
                    {"skin",
                     {{"noseHandler", {{"nose", "BodyWear/not-a-sprite"}, {"color", "zz"}}},
                      {"mouthHandler", {{"mouth", "0123456789abcdef0123456789abcdef"}}}}}};
  CharacterBehaviour* boy = PlaceBoy(record);
  ASSERT_NE(boy, nullptr);
  engine::SpriteRenderer* nose = boy->skinData.noseHandler.renderers.front().get();
  ASSERT_NE(nose, nullptr);
  EXPECT_NE(nose->sprite(), nullptr);
  // Unreadable text paints the nose grey, while for the body colour it keeps the authored one; the
  // two handlers fall back differently.
  EXPECT_NEAR(nose->color().r, 0.5f, 0.01f);
  EXPECT_TRUE(log.Contains("unreadable colour"));
  EXPECT_TRUE(log.Contains("is not in the catalogue"));
  EXPECT_NE(boy->skinData.mouthHandler.renderers.front()->sprite(), nullptr);
}

TEST_F(WearAndSkin, WhatIsWornAndTheLooksComeBackAfterTheRoomIsReopenedWithUnreadKeysKept) {
  const json extension{{"Offset", 0.25}, {"TopColor", {1, 0, 0, 1}}};
  // 3366CCFF is 0.2 red, 102 / 255 = 0.4 green and 204 / 255 = 0.8 blue, opaque. The green and
  // blue values are looked for after the reopening.
  const json record{{"guid", kBoy},
                    {"skin",
                     {{"hairHandler", {{"extensionHair", extension}}},
                      {"bodyColorHandler", {{"color", "3366CCFF"}}},
                      {"mouthHandler", {{"mouth", kBoyMouthSprite}, {"sit", "kept"}}}}}};
  CharacterBehaviour* boy = PlaceBoy(record);
  ASSERT_NE(boy, nullptr);
  ASSERT_TRUE(boy->wearablesData.Apply(MakeItem(kHat)));
  auto* lens = MakeItem<Game::EyeLensWear>(kLensGlasses);
  ASSERT_NE(lens, nullptr);
  // Only lens 1 is set, so after loading, index 0 must be empty and index 1 filled. A list that
  // dropped its empty entry would fail.
  ASSERT_TRUE(lens->SetLens(1, kBlueLens));
  ASSERT_TRUE(boy->wearablesData.Apply(lens));
  Frames(30);

  LeaveRoom();
  // The stored file is keyed by the character's GUID. Reading it between the two visits tells a
  // loss while saving from a loss while loading.
  const json stored = Game::StorageManager::ReadJsonNow("CharacterPalette.json", json())[kBoy];
  EXPECT_EQ(stored["skin"]["hairHandler"]["extensionHair"], extension);
  EXPECT_TRUE(stored["skin"]["noseHandler"].is_null());
  EXPECT_TRUE(stored["skin"]["wingHandler"].is_null());
  OpenRoom();

  // The pointers from the first visit are not used after LeaveRoom; the boy and his items are
  // looked up anew.
  auto* again = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(again, nullptr);
  Frames(30);
  IOSimple* hat = again->wearablesData.headWearHandler.current.get();
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->PrefabGuid(), kHat);
  EXPECT_EQ(hat->Parent(), again);
  // Hidden hair follows from wearing the hat, so it has to come about again once the loaded hat is
  // on.
  EXPECT_FALSE(again->skinData.hairHandler.foreHair->enabled());
  auto* glasses = dynamic_cast<Game::EyeLensWear*>(again->wearablesData.eyeWearHandler.current.get());
  ASSERT_NE(glasses, nullptr);
  EXPECT_EQ(glasses->Parent(), again);
  ASSERT_EQ(glasses->lensGuids.size(), 2u);
  EXPECT_EQ(glasses->lensGuids[1], kBlueLens);
  EXPECT_NE(glasses->lensHolders[1]->sprite(), nullptr);
  EXPECT_EQ(glasses->lensHolders[0]->sprite(), nullptr);
  // Drawn where the glasses anchor says, lenses over the frame.
  const int anchorOrder = again->wearablesData.eyeWearHandler.anchor->sortingOrder();
  EXPECT_EQ(glasses->Renderer()->sortingOrder(), anchorOrder);
  EXPECT_GT(glasses->lensHolders[1]->sortingOrder(), anchorOrder);
  const engine::Color c = HeadColor(again);
  EXPECT_NEAR(c.b, 0.8f, 0.01f);
  EXPECT_NEAR(again->skinData.bodyColorHandler.trueSkinColor.g, 0.4f, 0.01f);

  // Writing once more shows that loading kept the unread keys; a loss here would otherwise appear
  // only after a second visit.
  const json skin = again->ToJSON(json::object())["skin"];
  EXPECT_EQ(skin["hairHandler"]["extensionHair"], extension);
  EXPECT_TRUE(skin["hairHandler"].contains("wig"));
  EXPECT_EQ(skin["mouthHandler"]["sit"], "kept");
  EXPECT_EQ(skin["bodyColorHandler"]["color"], "3366CCFF");
  EXPECT_TRUE(skin.contains("noseHandler"));
  // Exactly one of each worn item in the room: none was saved loose.
  int hats = 0;
  // A hat saved both in the boy's record and as a loose entity would be made twice, and this count
  // would be 2.
  for (auto& [key, e] : room->iEntities)
    if (e && e->PrefabGuid() == kHat) ++hats;
  EXPECT_EQ(hats, 1);
}

}  // namespace
