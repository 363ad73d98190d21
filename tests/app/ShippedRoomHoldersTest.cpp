// What the furniture of the shipped rooms holds is written with the room and
// comes back in place: after leaving the room, and after the app has been
// closed and started again over the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppShellFixture.h"
#include "app/GameManager.h"
#include "app/GameRegistration.h"
#include "app/SceneBuilder.h"
#include "app/storage/StorageManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Asset.h"

namespace {

nlohmann::json RoomConfig(const std::string& scene) {
  return {{"sceneId", "premade_rooms/" + scene},
          {"slotID", "premade_rooms/"},
          {"playMode", true},
          {"nextSceneType", "GAME_SCENE"}};
}

class ShippedRoomTest : public AppShellTest {
 protected:
  Core::InteractiveSystem* Room() const { return builder()->sceneDelegate.InteractiveSystem(); }

  void Open(const std::string& scene, const nlohmann::json& config) {
    Game::GameManager::LoadScene(scene, config);
    ASSERT_TRUE(WaitScene(scene));
  }
  void Open(const std::string& scene) { Open(scene, RoomConfig(scene)); }
  void LeaveToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // The app closed and started again: a fresh world over the same data.
  void Restart() {
    const std::string kept = dataDir;
    engine::World::Get().Reset();
    engine::Assets::ClearCache();
    engine::Paths::SetDataDir(kept);
    engine::PlayerPrefs::Reload();
    game::RegisterGameComponents();
    BootToTownMap();
  }
  Core::IObject* Named(const std::string& name) const {
    for (auto& [key, o] : Room()->iObjects)
      if (o->GetName() == name) return o;
    return nullptr;
  }
  engine::Transform* Part(const std::string& path) const {
    engine::SceneObject* o = engine::ScriptRunner::FindActive(path);
    return o ? o->transform() : nullptr;
  }
  static nlohmann::json SavedRoom(const std::string& scene) {
    const std::string text = Game::StorageManager::ReadNow("premade_rooms/" + scene + ".json", "");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  // Drags `what` until its bottom hangs over the middle of `onto`, lets it
  // catch up, lets go and lets every move end.
  void DragOnto(const std::string& what, const std::string& onto) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(what, x0, y0)) << what;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(onto, x1, y1)) << onto;
    // A held object rides above the finger (screen y grows upward).
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    Core::IObject* held = Named(what);
    y1 += (held->Height() / 2 - held->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {x1, y1}}, {"id", 0}});
    steps.push_back({{"frames", 90}});
    Run(steps);
  }
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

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
