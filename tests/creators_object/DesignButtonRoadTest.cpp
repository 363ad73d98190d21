// The shop's design button: the creator opens with no kind and asks for one;
// the child picks the hat, designs it and goes back; the shop opens with the
// new hat dropping in at its arrival point, and it is there once after a
// restart.
#include <gtest/gtest.h>

#include "ObjectCreatorFixture.h"
#include "core/IInputSystem.h"
#include "creators/object/HandleCreatorEntityFromLevelSelectScene.h"

namespace {

using DesignButtonRoadTest = ObjectCreatorTest;

constexpr const char* kHat = "ObjectCreator/Hat/Hat_0";

TEST_F(DesignButtonRoadTest, AHatChosenAndDesignedFromTheShopsButtonArrivesInTheShopOnce) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("DesignButton");
  ASSERT_TRUE(WaitScene(ObjectCreatorInteractiveSystem::kSceneName));
  ASSERT_TRUE(RunUntil([this] { return Creator() && Creator()->isReady; }));
  Seconds(0.5);
  ASSERT_NE(Part("KindChooser"), nullptr);
  EXPECT_EQ(Design(), nullptr);

  TapUI("ChooseHat");
  ASSERT_TRUE(WaitCreator());
  EXPECT_EQ(Part("KindChooser"), nullptr);  // hidden
  auto* hat = dynamic_cast<Game::HatCreatorObject*>(Design());
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->CustomizedGuid(), kHat);
  TapCell("Item_2");

  Back();
  ASSERT_TRUE(WaitScene("ClothesShop"));
  EXPECT_TRUE(Exists(kHat));
  auto arrived = [this]() -> Core::IObject* {
    for (auto& [key, o] : Room()->iObjects)
      if (o && o->CustomizedGuid() == kHat && o->gameObject()->activeInHierarchy()) return o;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return arrived() != nullptr && Room()->Input().TakesTouches(); }));
  ASSERT_NE(Part("DesignArrivals"), nullptr);
  auto* placer = Part("DesignArrivals")->GetComponent<Game::HandleCreatorEntityFromLevelSelectScene>();
  ASSERT_NE(placer, nullptr);
  engine::Transform* spawn = placer->spawnPointInScene.get();
  ASSERT_NE(spawn, nullptr);
  EXPECT_NEAR(arrived()->transform()->position().x, spawn->position().x, 1.0f);
  EXPECT_EQ(Stand("HatDisplayStand")->createdObject.get(), nullptr);

  LeaveToTown();
  Restart();
  Open("ClothesShop");
  Seconds(1.5);
  int copies = 0;
  for (auto& [key, o] : Room()->iObjects)
    if (o && o->CustomizedGuid() == kHat) ++copies;
  EXPECT_EQ(copies, 1);
}

// A room opened with a path that is no design, or names nothing stored,
// places nothing.
TEST_F(DesignButtonRoadTest, ARoomOpenedWithABadOrMissingPathPlacesNothing) {
  BootToTownMap();
  for (const char* path : {"../prefs.json", "ObjectCreator/Hat/Hat_7", "BodyWear/Shirt_0"}) {
    nlohmann::json config = RoomConfig("ClothesShop");
    config["objectPath"] = path;
    Open("ClothesShop", config);
    Seconds(1.5);
    for (auto& [key, o] : Room()->iObjects) EXPECT_NE(o ? o->CustomizedGuid() : "", path) << path;
    EXPECT_TRUE(Room()->Input().TakesTouches()) << path;
    LeaveToTown();
  }
}

}  // namespace
