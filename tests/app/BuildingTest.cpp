// Buildings on the town map: a tap builds the room's configuration and opens
// the room behind the loading screen; "Reset?" forgets the room's save.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/SceneTransition.h"
#include "app/navigation/BuildingEditScreen.h"
#include "app/navigation/SceneSelectionItem.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Drives the town's buildings either by tapping them or by calling LoadScene and ResetBuilding on
// their SceneSelectionItem, then checks what that leaves in the builder's configuration, the
// history, the log and the reported events. Each test goes through ZoomedInTown first, because the
// buildings are looked up among the active objects of the town map. Opening a room takes many
// frames, so the configuration and the room itself are read only after WaitScene has returned. The
// reset test works on save files instead and puts them in place before the town boots.
class BuildingTest : public AppShellTest {
 protected:
  void ZoomedInTown() {
    BootToTownMap();
    PressPlay();
    Seconds(1.5);
  }
  // Searches anew on every call, so no pointer to a building is kept across a scene change. It
  // gives nullptr both when no active object has the name and when that object carries no
  // SceneSelectionItem.
  Game::SceneSelectionItem* Item(const std::string& name) {
    engine::SceneObject* o = engine::ScriptRunner::FindActive(name);
    return o ? o->GetComponent<Game::SceneSelectionItem>() : nullptr;
  }
};

TEST_F(BuildingTest, ATapOnTheClinicBuildsItsConfigurationAndOpensItBehindTheLoadingScreen) {
  ZoomedInTown();
  TapObject("Clinic");
  ASSERT_TRUE(Game::SceneBuilder::IsSceneLoading());
  engine::SceneObject* curtain = engine::ScriptRunner::FindActive("LoadingScreen (Clone)");
  ASSERT_NE(curtain, nullptr);
  EXPECT_NE(curtain->GetComponent<Game::SceneTransition>(), nullptr);
  // The town map is still the active scene while the curtain comes in.
  Frames(5);
  EXPECT_EQ(ActiveScene(), "LevelSelectionScene");
  // Five frames after the tap the load is running, but the configuration has not been handed over
  // yet; it is there once WaitScene returns.
  EXPECT_TRUE(builder()->currentConfigData.is_null());

  ASSERT_TRUE(WaitScene("Clinic"));
  // The whole object is compared, so an extra key fails as much as a missing one. The sceneId is
  // the slot followed by the building's name: "premade_rooms/" and "Clinic" give
  // "premade_rooms/Clinic".
  const auto expected = nlohmann::json::parse(R"({
    "slotID": "premade_rooms/", "playMode": true, "onlyPlayScene": false,
    "sceneId": "premade_rooms/Clinic", "worldName": "Clinic", "townName": "Hospital",
    "nextSceneType": "GAME_SCENE"})");
  EXPECT_EQ(builder()->currentConfigData, expected);
  EXPECT_EQ(gm()->historyS.Peek().second, expected);
  // Two entries: the town map and, on top of it, the room just opened.
  EXPECT_EQ(gm()->HistoryCount(), 2);
  EXPECT_EQ(Game::GameManager::CurrentSceneType, Game::SceneType::GAME_SCENE);
  EXPECT_EQ(engine::ScriptRunner::FindActive("LoadingScreen (Clone)"), nullptr);
  // The room got the same configuration.
  Core::InteractiveSystem* room = builder()->sceneDelegate.InteractiveSystem();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->sceneId, "premade_rooms/Clinic");
  EXPECT_EQ(room->townMode, "PR");
  EXPECT_EQ(builder()->sceneDelegate.sceneId, "premade_rooms/Clinic");
  EXPECT_EQ(EventTexts("Scene_Opened"), std::vector<std::string>{"Clinic_PR"});
}

TEST_F(BuildingTest, TheTownsSlotWinsAndTheTutorialHasItsOwnRoom) {
  ZoomedInTown();
  // Inside a custom town the whole town keeps its slot.
  builder()->currentConfigData = {{"slotID", "custom_rooms/"}};
  // No tap here: LoadScene takes the slot from the configuration set above, so "custom_rooms/" and
  // "PetClinic" give "custom_rooms/PetClinic", and the event ends in CR instead of PR.
  Item("PetClinic")->LoadScene();
  ASSERT_TRUE(WaitScene("PetClinic"));
  EXPECT_EQ(builder()->currentConfigData["sceneId"], "custom_rooms/PetClinic");
  EXPECT_EQ(EventTexts("Scene_Opened").back(), "PetClinic_CR");

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  gm()->tutorialSystemPrefab = nullptr;
  gm()->LoadTutorialSystem();  // no template: nothing is made
  EXPECT_EQ(gm()->CurrentTutorialSystem(), nullptr);
  gm()->tutorialSystemPrefab = engine::Assets::Load<engine::Prefab>("prefabs/app/TutorialSystem.json");
  gm()->LoadTutorialSystem();
  ASSERT_NE(gm()->CurrentTutorialSystem(), nullptr);
  // Must be set before LoadScene, since the running tutorial changes the room's id. The scene that
  // loads is still ModernHome01, but its sceneId becomes "Apartment_Tutorial", with no slot in
  // front.
  Game::TutorialSystem::Current()->isGameTutorialActive = true;
  Item("ModernHome01")->LoadScene();
  ASSERT_TRUE(WaitScene("ModernHome01"));
  EXPECT_EQ(builder()->currentConfigData["sceneId"], "Apartment_Tutorial");
  EXPECT_EQ(Game::TutorialSystem::Current()->lastLoadedScene, "ModernHome01");
  // While the tutorial runs the back key leaves it, as skipping does: back
  // to the town map with the home screen below.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  // The list runs from the oldest entry to the newest, and comparing all of it also shows that the
  // tutorial room left no entry behind.
  EXPECT_EQ(gm()->historyS.ToJson(), nlohmann::json::parse(R"([{"scene": "HomeScreen", "config": null},
      {"scene": "LevelSelectionScene", "config": {"nextSceneType": "SCENE_SELECTION", "sceneId": "LevelSelectionScene"}}])"));
}

TEST_F(BuildingTest, AnEditModeBuildingOrOneWithoutADescriptionOpensNothing) {
  ZoomedInTown();
  // The two refusals are kept apart: first the flag is set while the description is still there,
  // then the flag is cleared before the description is taken away.
  Item("PizzaShop")->editMode = true;
  TapObject("PizzaShop");
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  Item("PizzaShop")->editMode = false;
  Item("PizzaShop")->SetData(nullptr);
  EXPECT_EQ(Item("PizzaShop")->GetSceneInfo(), nullptr);
  TapObject("PizzaShop");
  EXPECT_FALSE(Game::SceneBuilder::IsSceneLoading());
  EXPECT_TRUE(log.Contains("Building PizzaShop has no scene description"));
  EXPECT_EQ(gm()->HistoryCount(), 1);
}

// The child's own save (the packaged default room stays beside it).
bool Saved(const std::string& name) {
  return Game::StorageManager::IsFileExist(Game::StorageManager::ExternalLocation() + name);
}

TEST_F(BuildingTest, ConfirmingResetDeletesTheRoomSaveSoTheRoomOpensFresh) {
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/Clinic.json", R"({"items": []})"));
  // A second building's save, there to show that a reset does not empty the whole folder.
  ASSERT_TRUE(Game::StorageManager::Write("premade_rooms/PetClinic.json", R"({"items": []})"));
  ZoomedInTown();

  // "No" keeps it.
  Item("Clinic")->ResetBuilding();
  auto* ask = dynamic_cast<Game::BuildingEditScreen*>(Game::ScreenManager::Current());
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->descriptionText->text(), "Reset?");
  ask->noButton->Press();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  EXPECT_TRUE(Saved("premade_rooms/Clinic.json"));
  EXPECT_TRUE(EventsNamed("BuildingReset").empty());

  // "Yes" reports it and deletes that building's save only.
  Item("Clinic")->ResetBuilding();
  // The question has to be fetched again, because "No" closed the first screen and the second
  // ResetBuilding opened another.
  ask = dynamic_cast<Game::BuildingEditScreen*>(Game::ScreenManager::Current());
  ASSERT_NE(ask, nullptr);
  ask->yesButton->Press();
  EXPECT_EQ(Game::ScreenManager::Current(), nullptr);
  EXPECT_FALSE(Saved("premade_rooms/Clinic.json"));
  EXPECT_TRUE(Saved("premade_rooms/PetClinic.json"));
  // Comparing the full list proves that the two questions together reported just one reset, the
  // confirmed one.
  EXPECT_EQ(EventTexts("BuildingReset"), std::vector<std::string>{"Clinic_PR"});
}

}  // namespace
