// Hair and hats: a wig dropped on an adult replaces its own hair, a second
// wig pushes the first off, taking the wig off brings the own hair back and
// the worn wig comes back after the room is reopened; a hat hides the hair
// it covers until it comes off; a user-made hat whose file cannot be used
// keeps the template's look.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CharacterRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "characters/wearables/skin/IOWig.h"
#include "characters/wearables/wear/HeadWear.h"

using Game::CharacterBehaviour;
using Game::HeadWear;
using Game::IOWig;
using nlohmann::json;

namespace {

// Prefab ids. The tests use them to find items standing in the room, to build new ones, and to
// check the saved JSON, which names a worn wig by this id.
constexpr const char* kHat = "347c3c20388a9383bd50c7a0128455d7";
constexpr const char* kCurlyWig = "6d80366a4d7124dbd7adcb27d170a9f2";
constexpr const char* kLongWig = "bd6eb8516e24959eaabd85d5a2e26d1b";

class Hair : public CharacterRoomTest {
 protected:
  // Gives the first wig of this prefab that has no parent, or null. The cast also skips null
  // entries and entities that are not wigs. A worn wig has a parent and is not found, so take the
  // pointers before dressing anyone.
  IOWig* Loose(const char* guid) const {
    for (const auto& [key, e] : room->iEntities)
      if (auto* w = dynamic_cast<IOWig*>(e); w && w->PrefabGuid() == guid && !w->Parent()) return w;
    return nullptr;
  }
  // The middle of the main collider's world bounds with z dropped, used both as the grab point and
  // as the aim point of a drag. The entity must have a main collider.
  static engine::Vector2 Centre(Core::IEntity* e) {
    const engine::Vector3 c = e->MainCollider()->bounds().center;
    return {c.x, c.y};
  }
  // Where to let go of `item` so that it lands over the character (a held
  // item rides above the finger).
  static engine::Vector2 Onto(CharacterBehaviour* c, Core::IObject* item) {
    // With a character centred at y 2 and an elevationOffset of 0.5, the finger lets go at y 1.5
    // and the item itself is at 2.
    return Centre(c) - engine::Vector2{0, item->elevationOffset};
  }
};

TEST_F(Hair, ASecondWigDropsTheFirstAndTakingItOffBringsTheOwnHairBack) {
  OpenRoom("Clinic");
  Seconds(1);
  // The clinic has the adults standing in it.
  auto* boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(boy, nullptr);
  Frames(30);
  IOWig* curly = Loose(kCurlyWig);
  IOWig* longWig = Loose(kLongWig);
  ASSERT_NE(curly, nullptr) << "the clinic has a curly wig";
  ASSERT_NE(longWig, nullptr) << "the clinic has a long wig";
  Game::HairHandler& hair = boy->skinData.hairHandler;
  engine::SpriteRenderer* front = hair.foreHair.get();
  engine::SpriteRenderer* back = hair.backHair.get();
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  // Read before any wig is worn, because a worn wig puts its pictures on these same two renderers.
  const auto ownFront = front->sprite();
  const auto ownBack = back->sprite();

  Drag(Centre(curly), Onto(boy, curly));
  Frames(30);
  ASSERT_EQ(hair.CurrentWig(), curly);
  EXPECT_EQ(curly->Parent(), boy);
  // The character's own renderers show the wig's sprites while the wig's renderers are switched
  // off, so the hair is not drawn twice.
  EXPECT_EQ(front->sprite(), curly->frontHair->sprite());
  EXPECT_EQ(back->sprite(), curly->backHair->sprite());
  EXPECT_FALSE(curly->frontHair->enabled());
  EXPECT_FALSE(curly->backHair->enabled());

  Drag(Centre(longWig), Onto(boy, longWig));
  Frames(60);
  ASSERT_EQ(hair.CurrentWig(), longWig);
  // The entity link and the transform hierarchy are checked separately: the pushed-off wig must
  // have left both.
  EXPECT_EQ(curly->Parent(), nullptr);
  EXPECT_FALSE(curly->transform()->IsChildOf(boy->transform()));
  EXPECT_TRUE(curly->frontHair->enabled());
  EXPECT_EQ(front->sprite(), longWig->frontHair->sprite());
  EXPECT_EQ(boy->ToJSON(json::object())["skin"]["hairHandler"]["wig"], kLongWig);

  // Picked off the character.
  longWig->SetParent(nullptr, nullptr);
  // No frame runs after SetParent, so the own hair has to be back by the time that call returns.
  EXPECT_EQ(hair.CurrentWig(), nullptr);
  // Two wigs have been worn by now. Had the second one stored the curly sprites as the own hair,
  // this comparison would fail.
  EXPECT_EQ(front->sprite(), ownFront);
  EXPECT_EQ(back->sprite(), ownBack);
  EXPECT_TRUE(longWig->frontHair->enabled());
  EXPECT_TRUE(boy->ToJSON(json::object())["skin"]["hairHandler"]["wig"].is_null());
}

TEST_F(Hair, TheWornWigAndTheHairGradientComeBackAfterTheRoomIsReopened) {
  // The character is placed with saved gradient data. The green part of FF0000FF is 00, so the
  // colour must read back with g at 0.
  CharacterBehaviour* boy = PlaceBoy(
      {{"guid", kBoy}, {"skin", {{"hairHandler", {{"backHairData", {{"Spread", 0.5}, {"TopColor", "FF0000FF"}}}}}}}});
  ASSERT_NE(boy, nullptr);
  engine::SpriteRenderer* back = boy->skinData.hairHandler.backHair.get();
  EXPECT_FLOAT_EQ(back->propertyBlock().GetFloat("_Spread"), 0.5f);
  EXPECT_FLOAT_EQ(back->propertyBlock().GetColor("_TopColor").g, 0.0f);
  // Hands the wig over directly instead of dragging it. A true result means it was taken, and the
  // gradient is already gone from the property block before the next frame.
  ASSERT_TRUE(boy->OnHandleInteractee(MakeItem<IOWig>(kCurlyWig)));
  // The wig's picture is drawn plain.
  EXPECT_FALSE(back->propertyBlock().HasFloat("_Spread"));
  Frames(30);

  LeaveRoom();
  // Leaving the room has written the character's state, stored under the character's guid. Reading
  // the file here tests the save apart from the load that follows.
  EXPECT_EQ(Game::StorageManager::ReadJsonNow("CharacterPalette.json", json())[kBoy]["skin"]["hairHandler"]["wig"],
            kCurlyWig);
  OpenRoom();
  auto* again = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(again, nullptr);
  Frames(30);
  IOWig* wig = again->skinData.hairHandler.CurrentWig();
  ASSERT_NE(wig, nullptr);
  EXPECT_EQ(wig->PrefabGuid(), kCurlyWig);
  EXPECT_EQ(wig->Parent(), again);
  EXPECT_EQ(again->skinData.hairHandler.backHair->sprite(), wig->backHair->sprite());
  // Counts worn and loose wigs alike, unlike Loose. A wig restored on the head and also left in
  // the room would give 2.
  int wigs = 0;
  for (const auto& [key, e] : room->iEntities)
    if (e && e->PrefabGuid() == kCurlyWig) ++wigs;
  EXPECT_EQ(wigs, 1);

  wig->SetParent(nullptr, nullptr);
  // Fetched again because the earlier pointer came from the character placed before the room was
  // left.
  back = again->skinData.hairHandler.backHair.get();
  // This test never stored the own sprite, so it can only check that the wig's picture is gone.
  // The 0.5 below shows that the gradient was saved although a wig covered it.
  EXPECT_NE(back->sprite(), wig->backHair->sprite());
  EXPECT_FLOAT_EQ(back->propertyBlock().GetFloat("_Spread"), 0.5f) << "the own gradient comes back";
}

TEST_F(Hair, AnUnknownWigLeavesTheOwnHair) {
  // The character is still placed when its wig id matches nothing, and the id is not kept: the
  // JSON written afterwards holds null.
  CharacterBehaviour* boy = PlaceBoy({{"guid", kBoy}, {"skin", {{"hairHandler", {{"wig", "nothing-like-a-wig"}}}}}});
  ASSERT_NE(boy, nullptr);
  EXPECT_EQ(boy->skinData.hairHandler.CurrentWig(), nullptr);
  EXPECT_TRUE(boy->ToJSON(json::object())["skin"]["hairHandler"]["wig"].is_null());
}

TEST_F(Hair, AHatHidesTheHairItCoversAndTakingItOffShowsItAgain) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  auto* hat = MakeItem<HeadWear>(kHat);
  // The checks below depend on this prefab flag. This hat covers the front hair only, so the back
  // renderer stays enabled throughout.
  ASSERT_TRUE(hat->hideFrontHair);
  engine::SpriteRenderer* front = boy->skinData.hairHandler.foreHair.get();
  engine::SpriteRenderer* back = boy->skinData.hairHandler.backHair.get();
  Drag(Centre(hat), Onto(boy, hat));
  Frames(30);
  ASSERT_EQ(hat->Parent(), boy);
  EXPECT_FALSE(front->enabled());
  EXPECT_TRUE(back->enabled());
  hat->SetParent(nullptr, nullptr);
  EXPECT_TRUE(front->enabled());
  EXPECT_TRUE(back->enabled());
}

// What is wrong with a user-made hat file.
struct BadHat {
  // Becomes the end of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  json file;
};

class BadHatFile : public Hair, public ::testing::WithParamInterface<BadHat> {};

TEST_P(BadHatFile, KeepsTheTemplatesLookAndSaysSo) {
  // A picture too large to use, and one that is no picture.
  engine::Texture2D big(2100, 8);
  big.Fill({1, 2, 3, 255});
  ASSERT_TRUE(Game::StorageManager::Write("Hats/big.png", big.EncodeToPNG()));
  // Begins with the same four bytes as a real PNG, so looking at those alone would not reject it.
  ASSERT_TRUE(Game::StorageManager::Write("Hats/broken.png", std::string("\x89PNG not really")));
  auto* tpl = Game::AssetLoader::LoadAssetByGUID<HeadWear>(kHat);
  auto* hat = MakeItem<HeadWear>(kHat);
  ASSERT_NE(hat, nullptr);
  auto* box = hat->GetComponent<engine::BoxCollider2D>();
  // Copied before the custom data is applied, to compare with the collider afterwards.
  const engine::Vector2 size = box->size(), offset = box->offset();
  // Drops the lines logged during setup, so that whatever is found at the end came from
  // SetCustomizableData.
  log.Clear();
  hat->SetCustomizableData("Hats/mine", GetParam().file);
  // The hat takes on the custom id even though its file is refused.
  EXPECT_EQ(hat->CustomizedGuid(), "Hats/mine");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(hat->Renderer()->sprite(), tpl->GetComponent<engine::SpriteRenderer>()->sprite());
  // NaN equals nothing, itself included, so a NaN that reached the collider would fail this exact
  // comparison.
  EXPECT_EQ(box->size().x, size.x);
  EXPECT_EQ(box->size().y, size.y);
  EXPECT_EQ(box->offset().x, offset.x);
  EXPECT_FALSE(log.lines().empty()) << "a bad hat file is logged";
}

// JSON text has no NaN or infinity, but a json value built in memory can carry them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The two collider cases have no spritePath, so only their numbers can be at fault. NaNSize, for
// one, has a usable offset of 0, 0 and height of 1, with just the width being NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHatFile,
    ::testing::Values(BadHat{"OutsideTheStorage", {{"spritePath", "../../etc/hat.png"}}},
                      BadHat{"TooLarge", {{"spritePath", "Hats/big.png"}}},
                      BadHat{"NotAPicture", {{"spritePath", "Hats/broken.png"}}},
                      BadHat{"Missing", {{"spritePath", "Hats/none.png"}}},
                      BadHat{"NaNSize", {{"ColliderData", {{"Offset", {0, 0}}, {"Size", {kNaN, 1}}}}}},
                      BadHat{"InfiniteOffset", {{"ColliderData", {{"Offset", {kInf, 0}}, {"Size", {1, 1}}}}}},
                      BadHat{"NotAnObject", json::array({1, 2})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(Hair, AUserMadeHatShowsItsPictureWithItsOwnCollider) {
  engine::Texture2D picture(120, 80);
  picture.Fill({10, 200, 30, 255});
  ASSERT_TRUE(Game::StorageManager::Write("Hats/good.png", picture.EncodeToPNG()));
  auto* hat = MakeItem<HeadWear>(kHat);
  ASSERT_NE(hat, nullptr);
  hat->SetCustomizableData("Hats/mine",
                           {{"spritePath", "Hats/good.png"},
                            {"ColliderData", {{"Offset", {0.1, 0.2}}, {"Size", {1.2, 0.8}}}},
                            {"PrefabGuid", kHat}});
  ASSERT_NE(hat->Renderer()->sprite(), nullptr);
  // A width of 120 shows that the sprite now uses the written picture.
  EXPECT_EQ(hat->Renderer()->sprite()->texture()->width(), 120);
  // The pivot is a fraction of the sprite's width: 0.5 is the middle, where pixels would give 60.
  EXPECT_NEAR(hat->Renderer()->sprite()->pivot().x, 0.5f, 1e-4f);
  auto* box = hat->GetComponent<engine::BoxCollider2D>();
  EXPECT_FLOAT_EQ(box->size().x, 1.2f);
  EXPECT_FLOAT_EQ(box->offset().y, 0.2f);
  // Reading the data back gives the prefab id as guid, the custom id as path, and the picture's
  // path in the node.
  const Game::CustomizableData data = hat->GetCustomizableData();
  EXPECT_EQ(data.guid, kHat);
  EXPECT_EQ(data.path, "Hats/mine");
  EXPECT_EQ(data.node["spritePath"], "Hats/good.png");
}

}  // namespace
