// Drops a child makes in the shipped rooms, by screen pointers: into the
// build-mode bin (the object is deleted for good, characters and the scene's
// own things are not), and one food onto its partner (the two become one
// dish), each checked again after the room is left and reopened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "PaletteDrag.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/PaletteObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/IETrash.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "objects/IOSimple.h"
#include "creators/play/GameSystemHandler.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "ShippedGuids.h"

namespace {

nlohmann::json RoomConfig(const std::string& scene, bool buildMode) {
  nlohmann::json c = {{"sceneId", "premade_rooms/" + scene},
                      {"slotID", "premade_rooms/"},
                      {"playMode", true},
                      {"onlyPlayScene", false},
                      {"nextSceneType", "GAME_SCENE"}};
  if (buildMode) c["createMode"] = true;
  return c;
}

class RoomDropTest : public AppShellTest {
 protected:

  void Open(const std::string& scene, bool buildMode = false) {
    Game::GameManager::LoadScene(scene, RoomConfig(scene, buildMode));
    ASSERT_TRUE(WaitScene(scene));
    ASSERT_EQ(Room()->IsCreateMode(), buildMode);
  }
  void Leave() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // A registered object of that name ("(Clone)" aside).
  Core::IObject* Named(const std::string& name) const {
    for (auto& [key, o] : Room()->iObjects)
      if (Core::IEntity::ChangeObjectName(o->GetName()) == name) return o;
    return nullptr;
  }
  static std::vector<std::string> SavedNames(const std::string& scene) {
    std::vector<std::string> names;
    const std::string text = Game::StorageManager::ReadNow("premade_rooms/" + scene + ".json", "");
    if (text.empty()) return names;
    const nlohmann::json doc = nlohmann::json::parse(text);
    for (auto& r : doc["items"])
      names.push_back(Core::IEntity::ChangeObjectName(r.value("name", "")));
    return names;
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Puts a finger on `what`, drags it so that it hangs over `target` (a held
  // object rides above the finger), waits there, and lets go.
  void DragTo(Core::IObject* what, engine::Vector3 target) {
    ASSERT_NE(what, nullptr);
    const engine::Vector2 start = ScreenOf(what->Position());
    const float x0 = start.x, y0 = start.y;
    engine::Vector2 end = ScreenOf(target);
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    end.y -= what->elevationOffset * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {x0 + (end.x - x0) * i / 10, y0 + (end.y - y0) * i / 10}}, {"id", 0}});
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {end.x, end.y}}, {"id", 0}});
    steps.push_back({{"frames", 2}});
    Run(steps);
  }
  Game::IETrash* Bin() const { return Room()->Handler<Game::CreatorSystemHandler>()->trash.get(); }
  bool InRoom(Core::IEntity* e) const {
    return e && e->gameObject()->activeInHierarchy() && e->transform()->IsChildOf(Room()->transform());
  }
};

// --- the build-mode bin ---------------------------------------------------------------

TEST_F(RoomDropTest, AnObjectDroppedOnTheBinIsDeletedAndStaysDeletedAfterTheRoomIsReopened) {
  BootToTownMap();
  Open("Clinic", true);
  ASSERT_NE(Bin(), nullptr);
  ASSERT_NE(Named("Medicine"), nullptr);  // from the packaged default room
  // The build palette's strip covers the medicine: its arrow slides it away.
  TapObject(Game::SceneCreatorPalette::kArrowButtonName);
  Seconds(0.8);

  DragTo(Named("Medicine"), Bin()->Position());
  Seconds(1);  // the throw
  EXPECT_EQ(Named("Medicine"), nullptr);
  EXPECT_EQ(EventTexts("PR_ObjectDeleted"), (std::vector<std::string>{"Medicine"}));
  EXPECT_NE(Named("Teddy"), nullptr);  // only what was dropped goes

  Leave();
  const std::vector<std::string> saved = SavedNames("Clinic");

  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Medicine"), 0);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Teddy"), 1);
  Open("Clinic");
  EXPECT_EQ(Named("Medicine"), nullptr);
  EXPECT_NE(Named("Teddy"), nullptr);
}

// What the bin must not delete: a character dropped on it, a character riding
// on an object that is deleted, and a movable thing the scene itself brings.
enum class Protected { Character, RiderOnADeletedObject, SceneFixture };

class RoomDropBinKeepsTest : public RoomDropTest, public ::testing::WithParamInterface<Protected> {};

TEST_P(RoomDropBinKeepsTest, WhatTheBinMayNotDeleteStaysInTheRoom) {
  BootToTownMap();
  // The girl waits in the palette rather than standing in the clinic.
  NoCharactersStanding();
  // Characters come out of the palette in play mode; the bin is build mode's.
  const bool character = GetParam() != Protected::SceneFixture;
  Open("Clinic", !character);
  Core::IObject* dropped = nullptr;
  Core::IObject* kept = nullptr;
  switch (GetParam()) {
    case Protected::Character:
      kept = dropped = testing_support::DragOutOfPalette(Room(), Room()->Handler<Game::GameSystemHandler>()->palette.get(), kGirl, {0, -8, 7});
      break;
    case Protected::RiderOnADeletedObject:
      dropped = Named("Medicine");
      kept = testing_support::DragOutOfPalette(Room(), Room()->Handler<Game::GameSystemHandler>()->palette.get(), kGirl, {0, -8, 7});
      Seconds(0.5);
      ASSERT_NE(kept, nullptr);
      kept->SetParent(dropped, nullptr);
      break;
    case Protected::SceneFixture: {
      // Placed by the room's author: no template to re-create it from.
      engine::SceneObject* o = engine::SceneObject::Create("Lamp", Room()->gameObject()->scene());
      o->transform()->SetParent(Room()->transform(), false);
      o->transform()->SetPosition({-1.2f, -8, 7});
      o->AddComponent<engine::BoxCollider2D>();
      auto* lamp = o->AddComponent<Game::IOSimple>();
      lamp->SetISystem(Room());
      kept = dropped = lamp;
      break;
    }
  }
  ASSERT_NE(dropped, nullptr);
  ASSERT_NE(kept, nullptr);
  Seconds(0.5);
  if (character) {
    TapObject(Game::SceneCreatorPalette::kToggleButtonName);
    Seconds(1);
    ASSERT_TRUE(Room()->IsCreateMode());
    // The build palette's strip covers the medicine: its arrow slides it away.
    TapObject(Game::SceneCreatorPalette::kArrowButtonName);
    Seconds(0.8);
  }
  ASSERT_NE(Bin(), nullptr);
  const engine::Ref<Core::IObject> keptRef(kept);

  DragTo(dropped, Bin()->Position());
  const bool droppedIsDeleted = GetParam() == Protected::RiderOnADeletedObject;
  if (droppedIsDeleted) {
    // The throw ends, and the rider of what was thrown away lands and stands.
    EXPECT_TRUE(RunUntil([&] {
      return !keptRef || (Named("Medicine") == nullptr &&
                          dynamic_cast<Game::PaletteObject*>(kept)->CurrentStateName() == "Stand" &&
                          kept->Position().x > Bin()->Position().x + 5);
    }, 6));
  } else {
    Seconds(1.5);  // longer than a throw: what is kept must still be there after it
  }
  ASSERT_TRUE(keptRef);
  EXPECT_TRUE(InRoom(kept));
  EXPECT_EQ(Room()->GetIEntityByInstanceId(kept->GetInstanceID()), kept);
  if (droppedIsDeleted) {
    // Stood up and sent back onto the floor beside the bin.
    EXPECT_EQ(dynamic_cast<Game::PaletteObject*>(kept)->CurrentStateName(), "Stand");
    EXPECT_GT(kept->Position().x, Bin()->Position().x + 5);
  }
  EXPECT_EQ(Named("Medicine") == nullptr, droppedIsDeleted);
  EXPECT_EQ(EventTexts("PR_ObjectDeleted").size(), droppedIsDeleted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomDropBinKeepsTest,
                         ::testing::Values(Protected::Character, Protected::RiderOnADeletedObject,
                                           Protected::SceneFixture));

// --- merging ----------------------------------------------------------------------------

struct MergeCase {
  const char* scene;
  const char* dropped;
  const char* onto;
};

class RoomDropMergeTest : public RoomDropTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(RoomDropMergeTest, BunAndPattyMakeABurgerThatIsSavedAndComesBack) {
  const MergeCase& c = GetParam();
  BootToTownMap();
  Open(c.scene);
  Core::IObject* onto = Named(c.onto);
  ASSERT_NE(Named(c.dropped), nullptr);
  ASSERT_NE(onto, nullptr);
  const engine::Vector3 at = onto->Position();

  DragTo(Named(c.dropped), at);
  Seconds(0.5);
  EXPECT_EQ(Named("Bun"), nullptr);
  EXPECT_EQ(Named("Patty"), nullptr);
  Core::IObject* burger = Named("Burger");
  ASSERT_NE(burger, nullptr);
  // Made where the object was dropped on, and settled on the floor.
  EXPECT_NEAR(burger->Position().x, at.x, 0.01f);
  EXPECT_TRUE(InRoom(burger));

  Leave();
  const std::vector<std::string> saved = SavedNames(c.scene);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Burger"), 1);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Bun"), 0);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Patty"), 0);
  Open(c.scene);
  ASSERT_NE(Named("Burger"), nullptr);
  EXPECT_NEAR(Named("Burger")->Position().x, at.x, 0.01f);
  EXPECT_EQ(Named("Bun"), nullptr);
  EXPECT_EQ(Named("Patty"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDropMergeTest,
                         ::testing::Values(MergeCase{"ModernHome01", "Bun", "Patty"},
                                           MergeCase{"ModernHome01", "Patty", "Bun"},
                                           MergeCase{"PizzaShop", "Bun", "Patty"},
                                           MergeCase{"PizzaShop", "Patty", "Bun"}),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "_" + info.param.dropped + "OnTo" +
                                  info.param.onto;
                         });

}  // namespace
