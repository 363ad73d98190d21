#pragma once
// A shipped room opened from the town map, with the moves tests make in it:
// leave to the town and come back, restart the app over the same data, drag
// one object onto another, look objects up by name, read the saved room.
#include <gtest/gtest.h>

#include <string>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "app/GameRegistration.h"
#include "foundation/SceneBuilder.h"
#include "foundation/storage/StorageManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Asset.h"

inline nlohmann::json RoomConfig(const std::string& scene) {
  return {{"sceneId", "premade_rooms/" + scene},
          {"slotID", "premade_rooms/"},
          {"playMode", true},
          {"nextSceneType", "GAME_SCENE"}};
}

class ShippedRoomTest : public AppShellTest {
 protected:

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
  static nlohmann::json SavedRoom(const std::string& scene) {
    const std::string text = Game::StorageManager::ReadNow("premade_rooms/" + scene + ".json", "");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  // The prop of that name held by the holder itself or by one of its parts
  // (a container's inside), or null.
  Core::IObject* HeldOne(const char* object, const std::string& holder) {
    for (auto& [key, o] : Room()->iObjects) {
      if (!o || o->GetName() != object) continue;
      for (engine::Transform* t = o->transform()->parent(); t; t = t->parent())
        if (t == Part(holder)) return o;
    }
    return nullptr;
  }
  // Drags `what` until its bottom hangs over the middle of `onto`, lets it
  // catch up, lets go and lets every move end (or runs only `settleFrames`
  // frames after letting go).
  void DragOnto(const std::string& what, const std::string& onto, int settleFrames = 90) {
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
    if (settleFrames > 0) steps.push_back({{"frames", settleFrames}});
    Run(steps);
  }
};

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}
