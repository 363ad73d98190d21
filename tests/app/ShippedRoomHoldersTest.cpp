// What the furniture of the shipped rooms holds is written with the room and
// comes back in place: after leaving the room, and after the app has been
// closed and started again over the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShippedRoomFixture.h"

namespace {
struct HolderCase {
  const char* scene;
  const char* holder;  // the part that takes the object, under the room's root
  const char* object;  // a prop of the room's default save
};

std::ostream& operator<<(std::ostream& os, const HolderCase& c) {
  return os << c.scene << " " << c.holder << " " << c.object;
}

class ShippedRoomHolderTest : public ShippedRoomTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(ShippedRoomHolderTest, WhatAHolderTakesComesBackInPlaceAfterLeavingAndAfterARestart) {
  const HolderCase c = GetParam();
  const std::string holder = std::string(c.scene) + "/" + c.holder;
  BootToTownMap();
  Open(c.scene);
  ASSERT_NE(Named(c.object), nullptr);
  ASSERT_NE(Part(holder), nullptr);
  DragOnto(c.object, holder);
  ASSERT_EQ(Named(c.object)->transform()->parent(), Part(holder)) << "not taken";
  const engine::Vector3 placed = Named(c.object)->Position();

  LeaveToTown();
  Open(c.scene);
  ASSERT_NE(Named(c.object), nullptr) << "lost on leaving";
  EXPECT_EQ(Named(c.object)->transform()->parent(), Part(holder));
  ExpectNear(Named(c.object)->Position(), placed);

  LeaveToTown();
  Restart();
  Open(c.scene);
  ASSERT_NE(Named(c.object), nullptr) << "lost on restart";
  EXPECT_EQ(Named(c.object)->transform()->parent(), Part(holder));
  ExpectNear(Named(c.object)->Position(), placed);
  // One of it, not a copy left behind on the floor as well.
  int copies = 0;
  for (auto& [key, o] : Room()->iObjects) copies += o->GetName() == c.object;
  EXPECT_EQ(copies, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ShippedRoomHolderTest,
                         ::testing::Values(HolderCase{"Clinic", "Shelf/Board", "Medicine"},
                                           HolderCase{"Clinic", "WaitingChair", "Teddy"},
                                           HolderCase{"PetClinic", "Shelf/Board", "ToyTeddy"},
                                           HolderCase{"PetClinic", "Shelf/Board", "Bone"},
                                           HolderCase{"PetClinic", "WaitingBench", "RubberDuck"},
                                           HolderCase{"ModernHome01", "Shelf/Board", "Bun"},
                                           HolderCase{"ModernHome01", "Table/TableTop", "Apple"},
                                           HolderCase{"ModernHome01", "Sideboard/Top", "Teddy"},
                                           HolderCase{"PizzaShop", "Counter/CounterTop", "Bun"},
                                           HolderCase{"PizzaShop", "Shelf/Board", "Apple"}));

TEST_F(ShippedRoomTest, TheClinicShelfStartsWithItsPlasterBoxOnIt) {
  BootToTownMap();
  Open("Clinic");
  ASSERT_NE(Named("PlasterBox"), nullptr);
  EXPECT_EQ(Named("PlasterBox")->transform()->parent(), Part("Clinic/Shelf/Board"));
  // Standing on the plank, not hovering above it.
  EXPECT_NEAR(Named("PlasterBox")->Bottom(), -4.6f, 0.05f);
}

TEST_F(ShippedRoomTest, ARestoredPropThrownAwayComesBackWhereItWasAndIsSavedThere) {
  BootToTownMap();
  Open("Clinic");
  Core::IObject* medicine = Named("Medicine");
  ASSERT_NE(medicine, nullptr);
  const engine::Vector3 restored = medicine->Position();
  DragOnto("Medicine", "Dustbin");
  // Saved while away: written where it will come back.
  Run(nlohmann::json::array({{{"pause", true}}, {{"resume", true}}}));
  const nlohmann::json whileAway = SavedRoom("Clinic");
  for (auto& r : whileAway["items"])
    if (r["name"] == "Medicine") {
      EXPECT_NEAR(r["pos"][0].get<float>(), restored.x, 1e-3);
      EXPECT_NEAR(r["pos"][1].get<float>(), restored.y, 1e-3);
    }
  Seconds(6);
  medicine = Named("Medicine");
  ASSERT_NE(medicine, nullptr);
  EXPECT_NEAR(medicine->Position().x, restored.x, 1e-3);
  EXPECT_NEAR(medicine->Position().y, restored.y, 1e-3);
  EXPECT_NEAR(medicine->LocalScale().x, 1.0f, 1e-3);

  LeaveToTown();
  const nlohmann::json saved = SavedRoom("Clinic");
  bool found = false;
  for (auto& r : saved["items"])
    if (r["name"] == "Medicine") {
      found = true;
      EXPECT_NEAR(r["pos"][0].get<float>(), restored.x, 1e-3);
      EXPECT_NEAR(r["pos"][1].get<float>(), restored.y, 1e-3);
    }
  EXPECT_TRUE(found);
}

class RoomFlagTest : public ShippedRoomTest, public ::testing::WithParamInterface<nlohmann::json> {};

TEST_P(RoomFlagTest, ARoomOpenedInBuildModeByAnyTrueValueGetsItsHandlerAndIsSaved) {
  BootToTownMap();
  nlohmann::json config = RoomConfig("ModernHome01");
  config.erase("playMode");
  config["createMode"] = GetParam();
  Open("ModernHome01", config);
  EXPECT_EQ(Room()->systemHandler, Room()->CreatorHandler());
  LeaveToTown();
  EXPECT_TRUE(SavedRoom("ModernHome01").contains("SkinnedBG"));
}

INSTANTIATE_TEST_SUITE_P(TrueValues, RoomFlagTest,
                         ::testing::Values(nlohmann::json(true), nlohmann::json(1), nlohmann::json("true"),
                                           nlohmann::json("TRUE")));

TEST_F(ShippedRoomTest, APlayOnlyFlagGivenAsTextKeepsTheRoomOutOfBuildMode) {
  BootToTownMap();
  nlohmann::json config = RoomConfig("ModernHome01");
  config["createMode"] = 1;
  config["onlyPlayScene"] = "true";
  Open("ModernHome01", config);
  EXPECT_EQ(Room()->systemHandler, Room()->GameplayHandler());
  EXPECT_TRUE(Room()->OnlyPlayMode());
}

}  // namespace
