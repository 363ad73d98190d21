// Play and build mode in a hospital room: the play / build button of the
// build palette, the build-mode dustbin, and rooms that are play-only.
#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/IETrash.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/app/ScriptRunner.h"
#include "creators/scene/CreatorSystemHandler.h"

namespace {

nlohmann::json ClinicConfig(bool playOnly) {
  return {{"sceneId", "premade_rooms/Clinic"}, {"slotID", "premade_rooms/"},  {"playMode", true},
          {"onlyPlayScene", playOnly},         {"nextSceneType", "GAME_SCENE"}};
}

class ModeSwitchTest : public AppShellTest {
 protected:
  void OpenClinic(bool playOnly) {
    BootToTownMap();
    Game::GameManager::LoadScene("Clinic", ClinicConfig(playOnly));
    ASSERT_TRUE(WaitScene("Clinic"));
  }
  // The build-mode dustbin is a drop target: it is in the room's registry.
  bool TrashRegistered() const {
    Game::IETrash* t = Room()->Handler<Game::CreatorSystemHandler>()->trash.get();
    return t && Room()->GetIEntityByInstanceId(t->GetInstanceID()) == t;
  }
};

TEST_F(ModeSwitchTest, ThePlayBuildButtonSwitchesModesAndTheDustbinIsATargetOnlyInBuildMode) {
  OpenClinic(false);
  Core::InteractiveSystem* room = Room();
  ASSERT_TRUE(room->IsPlayMode());
  ASSERT_NE(room->Handler<Game::CreatorSystemHandler>()->trash.get(), nullptr);
  ASSERT_NE(dynamic_cast<Game::SceneCreatorPalette*>(room->Handler<Game::CreatorSystemHandler>()->palette.get()), nullptr);
  EXPECT_FALSE(TrashRegistered());

  TapObject(Game::SceneCreatorPalette::kToggleButtonName);
  // The switch lasts at least half a second; the old mode stays meanwhile.
  EXPECT_EQ(room->systemHandlerMode, Core::SystemHandlerMode::Creator);
  Seconds(0.4);
  EXPECT_TRUE(room->IsPlayMode());
  Seconds(0.2);
  EXPECT_TRUE(room->IsCreateMode());
  EXPECT_TRUE(TrashRegistered());

  TapObject(Game::SceneCreatorPalette::kToggleButtonName);
  Frames(1);
  EXPECT_FALSE(TrashRegistered());  // at once, before the wait
  EXPECT_TRUE(room->IsCreateMode());
  Seconds(0.6);
  EXPECT_TRUE(room->IsPlayMode());
}

TEST_F(ModeSwitchTest, APlayOnlyRoomHasNoBuildPaletteAndNeverEntersBuildMode) {
  OpenClinic(true);
  Core::InteractiveSystem* room = Room();
  EXPECT_EQ(room->Handler<Game::CreatorSystemHandler>()->palette.get(), nullptr);
  EXPECT_EQ(engine::ScriptRunner::FindActive(Game::SceneCreatorPalette::kToggleButtonName), nullptr);
  room->ToggleSystemHandler();
  Seconds(1);
  EXPECT_TRUE(room->IsPlayMode());
  EXPECT_FALSE(room->IsCreateMode());
  EXPECT_FALSE(TrashRegistered());
}

TEST_F(ModeSwitchTest, ARoomOpenedInBuildModeRegistersTheDustbinWhenItEnters) {
  BootToTownMap();
  nlohmann::json config = ClinicConfig(false);
  config["createMode"] = true;
  Game::GameManager::LoadScene("Clinic", config);
  ASSERT_TRUE(WaitScene("Clinic"));
  EXPECT_TRUE(Room()->IsCreateMode());
  EXPECT_TRUE(TrashRegistered());
}

}  // namespace
