#pragma once
// The shipped home room opened from the town map and left again, for tests
// of what its files bring back.
#include <string>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"

inline constexpr const char* kHomeRoom = "premade_rooms/ModernHome01";

inline nlohmann::json HomeRoomConfig() {
  return {{"sceneId", kHomeRoom},
          {"slotID", "premade_rooms/"},
          {"playMode", true},
          {"onlyPlayScene", false},
          {"nextSceneType", "GAME_SCENE"}};
}

class HomeRoomTest : public AppShellTest {
 protected:
  // The room's object of that name, or null.
  void OpenHome() {
    Game::GameManager::LoadScene("ModernHome01", HomeRoomConfig());
    ASSERT_TRUE(WaitScene("ModernHome01"));
  }
  void LeaveToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
};
