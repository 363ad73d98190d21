// A child designs in the ClothesShop: an empty stand's tap opens the object
// creator; a shape, a pattern and stickers pulled out of the list go on the
// shirt (a shape, colours, a bow, a feather and a star on the hat); back
// returns to the shop, where the stand shows the design; after a restart it
// is there again, is put on someone and is still worn after another restart.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"

namespace {

using ObjectCreatorRoadTest = ObjectCreatorTest;

TEST_F(ObjectCreatorRoadTest, AShirtDesignedFromTheShopStandIsShownThereAndWornAfterARestart) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  ASSERT_NE(Stand("ShirtDisplayStand"), nullptr);
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  auto* shirt = dynamic_cast<Game::ClothCreatorObject*>(Design());
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_0");

  // The first category (base shapes) is open: a shape, then a pattern.
  TapCell("Item_1");
  TapCell("Category_1");
  ASSERT_EQ(Creator()->objectCreator->currItemCategoryType, Game::ItemCategoryType::Pattern);
  TapCell("Item_1");
  EXPECT_TRUE(shirt->FindPart("Shirt")->look.pattern != nullptr);
  // Two stickers pulled sideways out of the sticker list onto the shirt.
  TapCell("Category_2");
  ASSERT_EQ(Creator()->objectCreator->currItemCategoryType, Game::ItemCategoryType::Sticker);
  const engine::Vector3 mid = engine::Camera::main()->WorldToScreenPoint(shirt->FindPart("Shirt")->renderer->bounds().center);
  PullSticker("Item_0", {mid.x, mid.y});
  PullSticker("Item_1", {mid.x + 10, mid.y - 10});
  EXPECT_EQ(shirt->draggableItems.size(), 2u);

  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  const std::string ext = Game::StorageManager::ExternalLocation();
  EXPECT_TRUE(Game::StorageManager::IsFileExist(ext + "ObjectCreator/Shirt/Shirt_0"));
  EXPECT_TRUE(Game::StorageManager::IsFileExist(ext + "ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png"));
  ASSERT_NE(Stand("ShirtDisplayStand"), nullptr);
  EXPECT_NE(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("ShirtDisplayStand")->objectPath, "ObjectCreator/Shirt/Shirt_0");

  // The stand is shown again after a restart.
  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  ASSERT_NE(Stand("ShirtDisplayStand"), nullptr);
  Core::IObject* shown = Stand("ShirtDisplayStand")->createdObject.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_0");
  // Only the stand brings it back: the room holds it once.
  int copies = 0;
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->CustomizedGuid() == "ObjectCreator/Shirt/Shirt_0") ++copies;
  EXPECT_EQ(copies, 1);

  // Put on the shopper, it is worn across a restart.
  shown->gameObject()->SetName("DesignedShirt");
  DragOnto("DesignedShirt", "Shopper");
  EXPECT_EQ(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  EXPECT_TRUE(WornBy("ObjectCreator/Shirt/Shirt_0", "Shopper"));
  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  EXPECT_TRUE(WornBy("ObjectCreator/Shirt/Shirt_0", "Shopper"));
}

TEST_F(ObjectCreatorRoadTest, AHatDesignedFromTheShopStandIsWornAfterARestartAndComesBackWhole) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("HatDisplayStand");
  ASSERT_TRUE(WaitCreator());
  auto* hat = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->CustomizedGuid(), "ObjectCreator/Hat/Hat_0");
  // A sun hat, a sea gradient, a bow, a red feather and a star.
  TapCell("Item_2");
  TapCell("Category_1");
  TapCell("Item_2");
  TapCell("Category_3");
  TapCell("Item_1");
  TapCell("Category_4");
  TapCell("Item_1");
  TapCell("Category_5");
  const engine::Vector3 mid = engine::Camera::main()->WorldToScreenPoint(hat->HatRenderer()->bounds().center);
  PullSticker("Item_2", {mid.x, mid.y});
  ASSERT_EQ(hat->draggableItems.size(), 1u);

  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  Seconds(1);
  const nlohmann::json record = Game::StorageManager::ReadJsonNow("ObjectCreator/Hat/Hat_0", nullptr);
  EXPECT_EQ(record.value("spritePath", ""), "ObjectCreator/Hat/Sprites/Hat_0.png");
  EXPECT_TRUE(Game::StorageManager::IsFileExist(Game::StorageManager::ExternalLocation() + "ObjectCreator/Hat/Sprites/Hat_0.png"));
  ASSERT_TRUE(record.contains("Extras"));
  EXPECT_EQ(record["Extras"]["stickers"].size(), 1u);
  ASSERT_NE(Stand("HatDisplayStand")->createdObject.get(), nullptr);

  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  Core::IObject* shown = Stand("HatDisplayStand")->createdObject.get();
  ASSERT_NE(shown, nullptr);
  shown->gameObject()->SetName("DesignedHat");
  DragOnto("DesignedHat", "Tailor");
  EXPECT_TRUE(WornBy("ObjectCreator/Hat/Hat_0", "Tailor"));
  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1);
  EXPECT_TRUE(WornBy("ObjectCreator/Hat/Hat_0", "Tailor"));

  // Reopened in the creator, the hat is whole: border, bow, feather, star.
  Game::GameManager::LoadScene("ObjectCreator", ObjectCreatorInteractiveSystem::MakeConfig(Game::EntityType::Hat, "ObjectCreator/Hat/Hat_0"));
  ASSERT_TRUE(WaitCreator());
  auto* again = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->EmbellishmentRenderer()->sprite(), nullptr);
  EXPECT_NE(again->FeatherRenderer()->sprite(), nullptr);
  EXPECT_NE(again->BorderRenderer()->sprite(), nullptr);
  EXPECT_EQ(again->draggableItems.size(), 1u);
}

}  // namespace
