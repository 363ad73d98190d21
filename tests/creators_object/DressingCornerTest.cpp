// The playground's dressing corner: its own garment and hat stands open the
// object creator, and each design comes back to the stand it was started
// from, in that room, across a restart.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"

namespace {

using DressingCornerTest = ObjectCreatorTest;

TEST_F(DressingCornerTest, EachStandOpensTheCreatorAndKeepsItsDesignInThePlaygroundAcrossARestart) {
  BootToTownMap();
  Open("Mansion02");
  Seconds(1);
  ASSERT_NE(Stand("DressingShirtStand"), nullptr);
  ASSERT_NE(Stand("DressingHatStand"), nullptr);
  ASSERT_NE(Part("ClothesRail"), nullptr);

  // A garment: a shape, then sleeves from the garment's button.
  TapObject("DressingShirtStand");
  ASSERT_TRUE(WaitCreator());
  auto* shirt = dynamic_cast<Game::ClothCreatorObject*>(Design());
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_0");
  TapCell("Item_2");
  OpenSubCategories("Category_0");
  TapCell("Category_0_Sub_1");
  TapCell("Item_1");
  Back();
  ASSERT_TRUE(WaitScene("Mansion02"));
  Seconds(1);
  ASSERT_NE(Stand("DressingShirtStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("DressingShirtStand")->objectPath, "ObjectCreator/Shirt/Shirt_0");
  EXPECT_TRUE(Exists("ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png"));

  // A hat from the other stand.
  TapObject("DressingHatStand");
  ASSERT_TRUE(WaitCreator());
  auto* hat = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->CustomizedGuid(), "ObjectCreator/Hat/Hat_0");
  TapCell("Item_1");
  Back();
  ASSERT_TRUE(WaitScene("Mansion02"));
  Seconds(1);
  ASSERT_NE(Stand("DressingHatStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("DressingHatStand")->objectPath, "ObjectCreator/Hat/Hat_0");
  // The garment is still on its own stand.
  EXPECT_EQ(Stand("DressingShirtStand")->objectPath, "ObjectCreator/Shirt/Shirt_0");

  // After a restart both stands show their designs again, and the shop's
  // stands stay empty.
  LeaveToTown();
  Restart();
  Open("Mansion02");
  Seconds(1);
  ASSERT_NE(Stand("DressingShirtStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("DressingShirtStand")->createdObject->CustomizedGuid(), "ObjectCreator/Shirt/Shirt_0");
  ASSERT_NE(Stand("DressingHatStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("DressingHatStand")->createdObject->CustomizedGuid(), "ObjectCreator/Hat/Hat_0");
  LeaveToTown();
  Open("ClothesShop");
  Seconds(1);
  EXPECT_EQ(Stand("ShirtDisplayStand")->createdObject.get(), nullptr);
  EXPECT_EQ(Stand("HatDisplayStand")->createdObject.get(), nullptr);
}

}  // namespace
