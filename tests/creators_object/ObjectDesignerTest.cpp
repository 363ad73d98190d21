// The designers on their stands, driven through the creator scene: what a
// choice changes, what leaving and pausing write, how a stored design comes
// back, and the stickers' rules.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/ObjectAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture2D.h"
#include "foundation/storage/StorageManager.h"

namespace {

using Game::ClothCreatorObject;
using Game::EntityType;
using Game::ItemCategoryType;

// Opens designs in the creator scene from the town map and checks them twice: live, on the design
// object, and in storage, as records and pictures. SetUp ends on the town map, so Back from the
// creator leads to LevelSelectionScene, which LeaveCreator waits for. Most tests skip the taps:
// they take a catalogue entry by category and index and apply it straight to the design. Design
// pointers belong to the open scene and are fetched again after each OpenCreator and after a
// reset.
class ObjectDesignerTest : public ObjectCreatorTest {
 protected:
  void SetUp() override {
    ObjectCreatorTest::SetUp();
    BootToTownMap();
  }
  // Null when nothing is on the stand or when the design there is not a garment, such as a hat.
  ClothCreatorObject* Shirt() const { return dynamic_cast<ClothCreatorObject*>(Design()); }
  Game::ObjectCreator* Editor() const { return Creator()->objectCreator.get(); }
  // The shipped catalogue's entry of a category.
  std::shared_ptr<Game::CustomizableAsset> Item(ItemCategoryType type, size_t i) const {
    // Needs the creator scene open, since the list comes from its current asset manager. An index
    // past the end gives null instead of reading outside the list.
    Game::AssetList list = Editor()->currentAssetManager->GetAllWearableAssetsList(type);
    return i < list.size() ? list[i] : nullptr;
  }
  // Back from the creator opened from the town map.
  void LeaveCreator() {
    Back();
    // A failed ASSERT here returns from this helper only; the calling test runs on.
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // An absent result stays distinct from an empty file, so two results can be compared whole.
  static std::optional<std::vector<uint8_t>> Bytes(const std::string& name) {
    return Game::StorageManager::ReadBytesNow(name);
  }
};

TEST_F(ObjectDesignerTest, PauseWritesTheRecordOnlyAndBackWritesTheImagesAndLeaves) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  Run({{{"pause", true}}, {{"resume", true}}});
  // These two checks must come before LeaveCreator, because going back writes the picture that is
  // expected to be absent here.
  EXPECT_TRUE(Exists("ObjectCreator/Shirt/Shirt_0"));
  EXPECT_FALSE(Exists("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png"));
  LeaveCreator();
  EXPECT_TRUE(Exists("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png"));
  const nlohmann::json record = Game::StorageManager::ReadJsonNow("ObjectCreator/Shirt/Shirt_0", nullptr);
  EXPECT_EQ(record.value("Shirt", ""), "ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png");
  EXPECT_FALSE(record.value("MannequinGuid", "").empty());
  EXPECT_FALSE(record.value("PrefabGuid", "").empty());
}

TEST_F(ObjectDesignerTest, SleevesFollowTheWingAndADrapeClearsTheLegsButKeepsTheirKeys) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  ClothCreatorObject* shirt = Shirt();
  ASSERT_NE(shirt, nullptr);
  shirt->ApplyWearableAsset(Item(ItemCategoryType::BaseShape, 0), ItemCategoryType::BaseShape);
  // Read after the base shape goes on, so that only the sleeve choice lies between this value and
  // the later comparison.
  const auto rightBefore = shirt->FindPart("RUHand")->sprite;
  // The left wing: a long sleeve goes to the left arm only.
  // Sleeves open from the garment's button.
  OpenSubCategories("Category_0");
  TapUI("Category_0_Sub_1");
  Seconds(0.4);
  TapUI("SleeveLeft");
  Seconds(0.2);
  // The ApplyWearableAsset call below names no side; the wing chosen with the button decides which
  // arm changes.
  EXPECT_EQ(shirt->currentShirtSleeveWing, Game::SleeveWing::Left);
  shirt->ApplyWearableAsset(Item(ItemCategoryType::ShirtSleeve, 2), ItemCategoryType::ShirtSleeve);
  EXPECT_EQ(shirt->FindPart("RUHand")->sprite, rightBefore);
  EXPECT_NE(shirt->FindPart("LUHand")->sprite, rightBefore);
  EXPECT_NE(shirt->FindPart("LLHand")->sprite, nullptr);
  // The long sleeve brings a lower piece for the left arm only, so the right forearm stays bare.
  EXPECT_EQ(shirt->FindPart("RLHand")->sprite, nullptr);

  // A cape clears the lower body and the legs; their keys read "none".
  shirt->ApplyWearableAsset(Item(ItemCategoryType::Drapery, 1), ItemCategoryType::Drapery);
  for (const char* key : {"Lower", "LULeg", "LLLeg", "RULeg", "RLLeg"}) {
    EXPECT_EQ(shirt->FindPart(key)->sprite, nullptr) << key;
    // The fallback is an empty string, not "none", so a key that was dropped from the record fails
    // here too.
    EXPECT_EQ(shirt->Record().parts().value(key, ""), "none") << key;
  }
  EXPECT_NE(shirt->FindPart("Drape")->sprite, nullptr);
  // The record already names the drape's picture although the test has neither paused nor gone
  // back.
  EXPECT_EQ(shirt->Record().parts().value("Drape", ""), "ObjectCreator/Shirt/Sprites/Shirt_0/Drape.png");
}

TEST_F(ObjectDesignerTest, APartIsRenderedAtTwiceItsResolution) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  ClothCreatorObject* shirt = Shirt();
  ASSERT_NE(shirt, nullptr);
  // A 256 x 512 sprite (100 pixels a unit) on the torso.
  auto texture = std::make_shared<engine::Texture2D>(256, 512);
  texture->Fill({200, 60, 60, 255});
  texture->Apply();
  auto sprite = engine::Sprite::Create(texture, {0, 0, 256, 512});
  ClothCreatorObject::Part* torso = shirt->FindPart("Shirt");
  // Setting the sprite by hand goes round ApplyWearableAsset, so the part, its renderer and the
  // edited flag are each set here.
  torso->sprite = sprite;
  torso->renderer->SetSprite(sprite);
  shirt->edited = true;
  // The picture is read back on the next line with no frames run between, so SaveData has to
  // finish its writing before it returns.
  shirt->SaveData(Editor()->creatorCamera.get());
  const auto bytes = Bytes("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png");
  ASSERT_TRUE(bytes);
  auto png = engine::Texture2D::LoadImage(*bytes);
  ASSERT_NE(png, nullptr);
  // Twice the sprite's size on each side: 256 becomes 512 and 512 becomes 1024.
  EXPECT_EQ(png->width(), 512);
  EXPECT_EQ(png->height(), 1024);
  // The part fills its picture; the stand behind it is not in it.
  EXPECT_GT(png->GetPixel(256, 512).a, 0.9f);
  // The middle of the 512 x 1024 picture. Red 200 of 255 is about 0.784, and the tolerance of 0.05
  // allows roughly 13 steps of 255 for rendering.
  EXPECT_NEAR(png->GetPixel(256, 512).r, 200 / 255.0f, 0.05f);
}

TEST_F(ObjectDesignerTest, ASavedGarmentOpenedAndLeftUnchangedKeepsItsImages) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  Shirt()->ApplyWearableAsset(Item(ItemCategoryType::BaseShape, 2), ItemCategoryType::BaseShape);
  LeaveCreator();
  // Taken only after leaving, since that is when the pictures are written.
  const auto shirtBefore = Bytes("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png");
  const auto foldedBefore = Bytes("ObjectCreator/Shirt/Sprites/Shirt_0/Folded.png");
  const auto recordBefore = Game::StorageManager::ReadJsonNow("ObjectCreator/Shirt/Shirt_0", nullptr);
  // Without this, two missing files would compare equal below and the test would pass with nothing
  // stored.
  ASSERT_TRUE(shirtBefore && foldedBefore);

  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  // It shows what was stored, not the template.
  EXPECT_TRUE(Shirt()->FindPart("Shirt")->fromPicture);
  LeaveCreator();
  EXPECT_EQ(Bytes("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png"), shirtBefore);
  EXPECT_EQ(Bytes("ObjectCreator/Shirt/Sprites/Shirt_0/Folded.png"), foldedBefore);
  // The record is compared as parsed JSON, so a change in any value fails but a change in spacing
  // would not.
  EXPECT_EQ(Game::StorageManager::ReadJsonNow("ObjectCreator/Shirt/Shirt_0", nullptr), recordBefore);
}

TEST_F(ObjectDesignerTest, ABrokenStoredPictureIsSetAsideAndOutsidePathsAreRefused) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  LeaveCreator();
  // The record still names this path, so reopening finds a file that exists but does not decode as
  // a picture.
  ASSERT_TRUE(Game::StorageManager::Write("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png", std::string("not a picture")));
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  // The torso falls back to something other than the stored picture, and the bad file is found
  // under a ".corrupt" name beside its old place.
  EXPECT_FALSE(Shirt()->FindPart("Shirt")->fromPicture);
  EXPECT_TRUE(Exists("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png.corrupt"));
  LeaveCreator();

  // Paths from outside that leave the creator's folder open a new design.
  for (const char* path : {"ObjectCreator/../prefs", "premade_rooms/ClothesShop", "ObjectCreator/Hat/Hat_0",
                           "ObjectCreator/Shirt/Sprites"}) {
    OpenCreator(EntityType::Shirt, path);
    // rfind with position 0 can match only at the start, so this is a "starts with" test; the
    // number given to the new design is left open.
    EXPECT_EQ(Shirt()->CustomizedGuid().rfind("ObjectCreator/Shirt/Shirt_", 0), 0u) << path;
    EXPECT_NE(Shirt()->CustomizedGuid(), "ObjectCreator/Shirt/Sprites") << path;
    Game::GameManager::LoadScene("LevelSelectionScene");
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
}

TEST_F(ObjectDesignerTest, AStickerSticksInsideTheDesignAndGoesElsewhere) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  ClothCreatorObject* shirt = Shirt();
  ASSERT_NE(shirt, nullptr);
  auto sticker = Item(ItemCategoryType::Sticker, 2);
  // A world position, passed on as it is; tests that send real touches convert it to screen points
  // first.
  const engine::Vector3 on = shirt->FindPart("Shirt")->renderer->bounds().center;
  Game::DraggableCreatorItem* kept = Editor()->GetDraggableItem(sticker, {on.x, on.y});
  ASSERT_NE(kept, nullptr);
  // Press and release are called on the sticker itself, without touch input. LetGo decides by
  // where the sticker is, here the middle of the torso.
  kept->OnPointerDown({on.x, on.y}, 0);
  kept->LetGo();
  Frames(2);
  ASSERT_EQ(shirt->draggableItems.size(), 1u);
  EXPECT_EQ(kept->spriteRenderer->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(engine::SpriteMask::FindFor(kept->spriteRenderer.get()), shirt->FindPart("Shirt")->mask);

  // Held in a Ref because the sticker is destroyed during the test: the Ref then tests false,
  // where a plain pointer would dangle. The offset of 6 and 3 units puts it off the shirt.
  engine::Ref<Game::DraggableCreatorItem> lost = Editor()->GetDraggableItem(sticker, {on.x + 6, on.y + 3});
  ASSERT_TRUE(lost);
  lost->OnPointerDown({on.x + 6, on.y + 3}, 0);
  // Measured while the sticker is held, before LetGo starts the shrinking it is compared with.
  const float size = lost->transform()->localScale().x;
  lost->LetGo();
  Frames(2);
  // It shrinks away (a fifth of a second) and is gone.
  ASSERT_TRUE(lost);
  EXPECT_TRUE(lost->IsShrinking());
  EXPECT_LT(lost->transform()->localScale().x, size);
  EXPECT_TRUE(RunUntil([&] { return !lost; }, 1));
  EXPECT_EQ(shirt->draggableItems.size(), 1u);
}

TEST_F(ObjectDesignerTest, TheResetButtonGivesAFreshGarmentThatNamesEveryPartItShows) {
  OpenCreator(EntityType::Shirt, "ObjectCreator/Shirt/Shirt_0");
  ClothCreatorObject* before = Shirt();
  before->ApplyWearableAsset(Item(ItemCategoryType::Drapery, 1), ItemCategoryType::Drapery);
  TapUI("ResetButton");
  // The reset puts a new object on the stand, so the old pointer is only compared from here on and
  // not followed.
  ASSERT_TRUE(RunUntil([&] { return Shirt() && Shirt() != before; }));
  ClothCreatorObject* fresh = Shirt();
  EXPECT_EQ(fresh->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_0");
  EXPECT_EQ(fresh->FindPart("Drape")->sprite, nullptr);
  size_t shown = 0;
  for (const auto& p : fresh->Parts()) {
    if (!p.sprite) continue;
    ++shown;
    EXPECT_EQ(fresh->Record().parts().value(p.key, ""), "ObjectCreator/Shirt/Sprites/Shirt_0/" + p.key + ".png") << p.key;
  }
  // Each shown part has its key, so equal counts mean there are no others. The cape had set five
  // keys to "none"; had they stayed, the record would be larger than the count.
  EXPECT_EQ(fresh->Record().parts().size(), shown);
}

TEST_F(ObjectDesignerTest, AHatIsStoredAtItsNumberWithTheCollidersOfItsShape) {
  OpenCreator(EntityType::Hat, "ObjectCreator/Hat/Hat_3");
  auto* hat = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(hat, nullptr);
  Game::HatShapeAsset shape;
  // Only the sprite comes from the catalogue. The bounds are made up here, so the expected
  // collider does not depend on the shipped hat's measures.
  shape.baseSpriteGuid = std::dynamic_pointer_cast<Game::HatShapeAsset>(Item(ItemCategoryType::BaseShape, 0))->baseSpriteGuid;
  shape.boundsCenter = {0, 0.4f};
  shape.boundsExtents = {1.2f, 0.9f};
  hat->ApplyBaseShape(shape);
  EXPECT_NEAR(hat->MainCollider()->offset().y, 0.4f, 1e-5);
  // Extents are half sizes: 1.2 gives a width of 2.4 and 0.9 a height of 1.8. The offset is the
  // centre of the bounds.
  EXPECT_NEAR(hat->MainCollider()->size().x, 2.4f, 1e-5);
  EXPECT_NEAR(hat->MainCollider()->size().y, 1.8f, 1e-5);
  LeaveCreator();
  const nlohmann::json record = Game::StorageManager::ReadJsonNow("ObjectCreator/Hat/Hat_3", nullptr);
  EXPECT_EQ(record.value("spritePath", ""), "ObjectCreator/Hat/Sprites/Hat_3.png");
  EXPECT_TRUE(Exists("ObjectCreator/Hat/Sprites/Hat_3.png"));
  ASSERT_TRUE(record.contains("MaterialData"));
  // No pattern was chosen, yet the key must be there and hold null.
  EXPECT_TRUE(record["MaterialData"]["baseTex"].is_null());
  EXPECT_NEAR(record["MaterialData"].value("Spacing", 0.0), 0.3, 1e-5);
  // This comparison has no tolerance: the stored numbers must read back as exactly the float
  // values 2.4f and 1.8f.
  EXPECT_EQ(record["ColliderData"]["Size"], nlohmann::json::array({2.4f, 1.8f}));
}

}  // namespace
