/*
 * Starts the game's scenes inside a test and acts on them as a player would. Input helpers turn
 * names, paths and rects into script runner steps, while waiting helpers step frames until a
 * condition holds. Lookups read the active scene and the current room, and give null or an empty
 * result when there is nothing to find. `SetUp` and `TearDown` reset the process-wide state that
 * one test could otherwise leave to the next.
 */
#include "AppShellFixture.h"

#include "foundation/storage/StorageManager.h"

#include "engine/core/SceneObject.h"

#include "core/InteractiveSystem.h"

#include "core/IObject.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "foundation/GameManager.h"
#include "app/GameRegistration.h"
#include "foundation/SceneBuilder.h"
#include "foundation/screens/ScreenManager.h"
#include "characters/PaletteObject.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsHandler.h"

// The base fixture is set up first and the components are registered before any scene is loaded.
// The game's statics are put back by hand, because they live as long as the process and not just
// for one test.
void AppShellTest::SetUp() {
  EngineTest::SetUp();
  game::RegisterGameComponents();
  engine::Paths::SetContentDir("");
  engine::Assets::ClearCache();
  engine::PlayerPrefs::Reload();
  // A player who has already answered this version's new-content popup, so
  // that the first press of play goes straight to the buildings.
  engine::PlayerPrefs::SetString("NewContentAvailable", engine::Application::version());
  engine::Application::ClearOpenedUrls();
  engine::Screen::SetSize(kTestScreenW, kTestScreenH);
  Game::GameManager::CurrentSceneType = Game::SceneType::NONE;
  Game::GameManager::LastSceneType = Game::SceneType::NONE;
  Game::GameManager::preMadeTime = 0;
  Game::GameManager::buildTime = 0;
  Game::ScreenManager::FirstScreenLoaded = false;
  // The sender captures this fixture, so `TearDown` has to take it away before the fixture is
  // destroyed.
  Game::AnalyticsManager::SetSender([this](const Game::AnalyticsManager::Event& e) { events.push_back(e); });
}

void AppShellTest::TearDown() {
  Game::AnalyticsManager::SetSender(nullptr);
  EngineTest::TearDown();
  engine::Assets::ClearCache();
  // Back to the full size, since `SetUp` made the screen smaller for these tests only.
  engine::Screen::SetSize(1280, 720);
}

void AppShellTest::NoCharactersStanding() {
  ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", "{}"));
}

void AppShellTest::LoadFirstScene() {
  ASSERT_NE(engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single), nullptr);
}

// A failed ASSERT leaves only this helper; the calling test goes on, with the failure recorded.
void AppShellTest::BootToTownMap() {
  LoadFirstScene();
  ASSERT_TRUE(WaitScene("LevelSelectionScene")) << "active: " << ActiveScene();
}

// Checks `cond` before each step, so a condition that already holds costs no frame. `cond` runs
// once a frame and may keep state between calls, as the one in `BringOnScreen` does.
bool AppShellTest::RunUntil(const std::function<bool()>& cond, double timeout) {
  const int frames = static_cast<int>(timeout * 60);
  for (int i = 0; i <= frames; ++i) {
    if (cond()) return true;
    testing_support::StepFrames(1);
  }
  return cond();
}

bool AppShellTest::WaitScene(const std::string& name, double timeout) {
  // The name alone is not enough: the scene can be active while the builder is still loading its
  // contents.
  return RunUntil([&] { return ActiveScene() == name && !Game::SceneBuilder::IsSceneLoading(); }, timeout);
}

// The added 0.5 rounds to the nearest frame instead of cutting off: 0.51 seconds are 30.6 frames
// and step 31.
void AppShellTest::Seconds(double s) { testing_support::StepFrames(static_cast<int>(s * 60 + 0.5)); }
void AppShellTest::Frames(int n) { testing_support::StepFrames(n); }

void AppShellTest::Run(const nlohmann::json& steps) {
  engine::ScriptRunner runner;
  std::string error;
  ASSERT_TRUE(runner.Run(steps, error)) << error;
}

// The nested braces build a list of one step, such as [{"tap": [320, 180]}]; the other input
// helpers make theirs the same way.
void AppShellTest::TapScreen(engine::Vector2 p) { Run(nlohmann::json::array({{{"tap", {p.x, p.y}}}})); }
void AppShellTest::TapObject(const std::string& name) { Run(nlohmann::json::array({{{"tap_object", name}}})); }
bool AppShellTest::BringOnScreen(const std::string& name, float margin) {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const auto point = [&](float& x, float& y) { return engine::ScriptRunner::ScreenPointOf(name, x, y); };
  // The town map pans wherever it is dragged; a room by its wall, high up, where nothing hangs.
  const float swipeY = ActiveScene() == "LevelSelectionScene" ? h * 0.6f : h * 0.93f;
  // Eight swipes at most, so an object that never gets into view ends the search instead of
  // hanging the test.
  for (int swipe = 0; swipe < 8; ++swipe) {
    float x, y;
    if (!point(x, y)) return false;
    if (y < margin || y > h - margin) return false;  // nothing here scrolls up or down
    if (x >= margin && x <= w - margin) return true;
    // Towards the middle, by at most a little more than half the screen a swipe.
    const float shift = std::clamp(w / 2 - x, -w * 0.6f, w * 0.6f);
    Run(nlohmann::json::array({{{"drag", {{w / 2 - shift / 2, swipeY}, {w / 2 + shift / 2, swipeY}}}, {"seconds", 0.8}}}));
    // Until the view has come to rest.
    float lastX = -1e9f;
    // The view may glide on after the drag, so this waits until two checks in a row differ by less
    // than 0.01 pixel, for 3 seconds at most. The far-off start value keeps the first check from
    // counting as rest. If the object disappears, the wait ends at once.
    RunUntil([&] {
      float nx, ny;
      if (!point(nx, ny)) return true;
      const bool still = std::fabs(nx - lastX) < 0.01f;
      lastX = nx;
      return still;
    }, 3);
    float after, ay;
    // Less than half a pixel of movement means that more swipes would not help either.
    if (!point(after, ay) || std::fabs(after - x) < 0.5f) break;  // the view did not move
  }
  float x, y;
  // Measured again, because the last swipe may have brought the object into view after the check
  // at the top of the loop.
  return point(x, y) && x >= margin && x <= w - margin && y >= margin && y <= h - margin;
}
void AppShellTest::TapUI(engine::Transform* rect) {
  // The cast gives null both for a missing transform and for one that is not a UI rect, so either
  // fails the test here.
  auto* rt = dynamic_cast<engine::RectTransform*>(rect);
  ASSERT_NE(rt, nullptr) << "not a UI rect";
  const engine::Rect r = rt->worldRect();
  TapScreen({r.x + r.width / 2, r.y + r.height / 2});
}
void AppShellTest::TapUI(const std::string& path) {
  // `Part` finds active objects only, so a hidden button fails here with its path in the message.
  engine::Transform* t = Part(path);
  ASSERT_NE(t, nullptr) << path;
  TapUI(t);
}
void AppShellTest::Back() { Run(nlohmann::json::array({{{"key", "back"}}})); }

void AppShellTest::PressPlay() {
  // On the 640x360 test screen the scale is 0.5, so the tap lands at (320, 180 - 75) = (320, 105);
  // y grows upwards.
  const float scale = engine::Screen::height() / 720.0f;  // the canvas matches 1280x720
  TapScreen({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f - 150 * scale});
}

// The scene name serves as the room's id, as its world name and as the scene to wait for.
void AppShellTest::OpenHospitalRoom(const std::string& scene) {
  Game::GameManager::LoadScene(scene, {{"sceneId", "premade_rooms/" + scene},
                                       {"slotID", "premade_rooms/"},
                                       {"playMode", true},
                                       {"townName", "Hospital"},
                                       {"worldName", scene},
                                       {"nextSceneType", "GAME_SCENE"}});
  ASSERT_TRUE(WaitScene(scene));
  Seconds(1.0);
}

bool AppShellTest::OpenBuilding(const std::string& building, const std::string& scene) {
  // EXPECT is used because ASSERT cannot return from a function with a result. The tap is still
  // tried, and the caller learns from the return value whether the room opened.
  EXPECT_TRUE(BringOnScreen(building)) << building << " never came on screen";
  TapObject(building);
  return WaitScene(scene);
}

std::string AppShellTest::ActiveScene() const {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  // Without an active scene the name is empty, so `WaitScene` simply keeps waiting.
  return s ? s->name() : "";
}

Game::GameManager* AppShellTest::gm() const { return Game::GameManager::Find(); }
Game::SceneBuilder* AppShellTest::builder() const { return Game::SceneBuilder::Instance(); }

std::vector<Game::AnalyticsManager::Event> AppShellTest::EventsNamed(const std::string& name) const {
  std::vector<Game::AnalyticsManager::Event> out;
  for (const auto& e : events)
    if (e.name == name) out.push_back(e);
  return out;
}

// Events without parameters, or whose first one is not a string, are left out. The result can be
// shorter than that of `EventsNamed`, so do not match the two by index.
std::vector<std::string> AppShellTest::EventTexts(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& e : EventsNamed(name))
    if (!e.parameters.empty())
      if (auto* s = std::get_if<std::string>(&e.parameters.front().value)) out.push_back(*s);
  return out;
}

// Goes through the scene builder, which must already exist. `Named` and `Placed` both start here
// and give null when there is no room.
Core::InteractiveSystem* AppShellTest::Room() const { return builder()->sceneDelegate.InteractiveSystem(); }

Core::IObject* AppShellTest::Named(const std::string& name) const {
  Core::InteractiveSystem* room = Room();
  if (!room) return nullptr;
  // If several objects share the name, the first in the map's order is returned.
  for (auto& [key, o] : room->iObjects)
    if (o->GetName() == name) return o;
  return nullptr;
}

Game::PaletteObject* AppShellTest::Placed(const std::string& guid) const {
  Core::InteractiveSystem* room = Room();
  auto* play = room ? room->Handler<Game::GameSystemHandler>() : nullptr;
  if (!play) return nullptr;
  // Empty references in the list are skipped. The pointer returned is not owned by the caller.
  for (auto& ref : play->paletteObjects)
    if (ref && ref->PreferredGuid() == guid) return ref.get();
  return nullptr;
}

engine::Transform* AppShellTest::Part(const std::string& path) const {
  // An object that is switched off counts as absent, so a null result also tells a test that a
  // popup is no longer showing.
  engine::SceneObject* o = engine::ScriptRunner::FindActive(path);
  return o ? o->transform() : nullptr;
}
