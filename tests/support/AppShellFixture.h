#pragma once
// Drives the real game headless: the first scene from content/, the splash,
// the town map, rooms, with pointer taps and the back key through the script
// runner. Analytics events are collected instead of logged.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Core {
class IObject;
class InteractiveSystem;
}  // namespace Core
namespace engine {
class Transform;
}  // namespace engine

namespace Game::inline Foundation { class GameManager; }
namespace Game::inline Characters { class PaletteObject; }
namespace Game::inline Foundation { class SceneBuilder; }

class AppShellTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The first scene, built at once (the splash starts playing).
  void LoadFirstScene();
  // LoadFirstScene, then frames until the town map is on screen.
  void BootToTownMap();
  // Frames until `cond` holds; false after `timeout` seconds of game time.
  bool RunUntil(const std::function<bool()>& cond, double timeout = 20);
  // Until the scene is active and nothing is loading.
  bool WaitScene(const std::string& name, double timeout = 20);
  void Seconds(double s);
  void Frames(int n);
  // Script runner steps, e.g. {{"tap_object", "Clinic"}}; fails the test on error.
  void Run(const nlohmann::json& steps);
  void TapScreen(engine::Vector2 p);
  void TapObject(const std::string& name);
  // Swipes the view sideways as a child does (a room's upper wall, or the
  // town map) until the object's screen point lies inside the screen, at
  // least `margin` pixels from its sides; false if the view will not bring it.
  bool BringOnScreen(const std::string& name, float margin = 16);
  // A tap in the middle of a UI rect (a button), by object or by name or path.
  void TapUI(engine::Transform* rect);
  void TapUI(const std::string& path);
  void Back();
  // The town map's big play button (centre, 150 canvas units below the middle).
  void PressPlay();
  // From the town map into the room of a building (swiped into view first);
  // true once the room is on screen.
  bool OpenBuilding(const std::string& building, const std::string& scene);
  // Straight into a shipped hospital room in play mode, one second settled.
  void OpenHospitalRoom(const std::string& scene);

  // The rooms open with nobody standing in them (tests of objects that
  // adults would otherwise stop on their way down). After the boot, whose
  // first-run reset would put the packaged characters back.
  void NoCharactersStanding();

  std::string ActiveScene() const;
  // The room on screen, or null.
  Core::InteractiveSystem* Room() const;
  // The room's movable object of that name, or null.
  Core::IObject* Named(const std::string& name) const;
  // The character, baby or pet placed in the room's play mode under that key
  // (its preferred GUID), or null.
  Game::PaletteObject* Placed(const std::string& guid) const;
  // The transform of the first active scene object at that name or path, or null.
  engine::Transform* Part(const std::string& path) const;
  Game::GameManager* gm() const;
  Game::SceneBuilder* builder() const;
  // Events with this name, oldest first.
  std::vector<Game::AnalyticsManager::Event> EventsNamed(const std::string& name) const;
  // The first parameter's text of each event with this name.
  std::vector<std::string> EventTexts(const std::string& name) const;

  std::vector<Game::AnalyticsManager::Event> events;
  engine::LogCapture log;
};

// Half the usual screen keeps the software renderer quick.
inline constexpr int kTestScreenW = 640;
inline constexpr int kTestScreenH = 360;

// The configuration that opens the ready-made ModernHome01 in play mode.
inline nlohmann::json HomeConfig() {
  return {{"sceneId", "premade_rooms/ModernHome01"},
          {"slotID", "premade_rooms/"},
          {"playMode", true},
          {"onlyPlayScene", false},
          {"nextSceneType", "GAME_SCENE"}};
}
