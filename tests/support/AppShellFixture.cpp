#include "AppShellFixture.h"

#include "foundation/storage/StorageManager.h"

#include "engine/core/SceneObject.h"

#include "core/InteractiveSystem.h"

#include "core/IObject.h"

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
  Game::AnalyticsManager::SetSender([this](const Game::AnalyticsManager::Event& e) { events.push_back(e); });
}

void AppShellTest::TearDown() {
  Game::AnalyticsManager::SetSender(nullptr);
  EngineTest::TearDown();
  engine::Assets::ClearCache();
  engine::Screen::SetSize(1280, 720);
}

void AppShellTest::NoCharactersStanding() {
  ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", "{}"));
}

void AppShellTest::LoadFirstScene() {
  ASSERT_NE(engine::SceneManager::LoadScene("SplashScene", engine::LoadSceneMode::Single), nullptr);
}

void AppShellTest::BootToTownMap() {
  LoadFirstScene();
  ASSERT_TRUE(WaitScene("LevelSelectionScene")) << "active: " << ActiveScene();
}

bool AppShellTest::RunUntil(const std::function<bool()>& cond, double timeout) {
  const int frames = static_cast<int>(timeout * 60);
  for (int i = 0; i <= frames; ++i) {
    if (cond()) return true;
    testing_support::StepFrames(1);
  }
  return cond();
}

bool AppShellTest::WaitScene(const std::string& name, double timeout) {
  return RunUntil([&] { return ActiveScene() == name && !Game::SceneBuilder::IsSceneLoading(); }, timeout);
}

void AppShellTest::Seconds(double s) { testing_support::StepFrames(static_cast<int>(s * 60 + 0.5)); }
void AppShellTest::Frames(int n) { testing_support::StepFrames(n); }

void AppShellTest::Run(const nlohmann::json& steps) {
  engine::ScriptRunner runner;
  std::string error;
  ASSERT_TRUE(runner.Run(steps, error)) << error;
}

void AppShellTest::TapScreen(engine::Vector2 p) { Run(nlohmann::json::array({{{"tap", {p.x, p.y}}}})); }
void AppShellTest::TapObject(const std::string& name) { Run(nlohmann::json::array({{{"tap_object", name}}})); }
void AppShellTest::TapUI(engine::Transform* rect) {
  auto* rt = dynamic_cast<engine::RectTransform*>(rect);
  ASSERT_NE(rt, nullptr) << "not a UI rect";
  const engine::Rect r = rt->worldRect();
  TapScreen({r.x + r.width / 2, r.y + r.height / 2});
}
void AppShellTest::TapUI(const std::string& path) {
  engine::Transform* t = Part(path);
  ASSERT_NE(t, nullptr) << path;
  TapUI(t);
}
void AppShellTest::Back() { Run(nlohmann::json::array({{{"key", "back"}}})); }

void AppShellTest::PressPlay() {
  const float scale = engine::Screen::height() / 720.0f;  // the canvas matches 1280x720
  TapScreen({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f - 150 * scale});
}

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
  TapObject(building);
  return WaitScene(scene);
}

std::string AppShellTest::ActiveScene() const {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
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

std::vector<std::string> AppShellTest::EventTexts(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& e : EventsNamed(name))
    if (!e.parameters.empty())
      if (auto* s = std::get_if<std::string>(&e.parameters.front().value)) out.push_back(*s);
  return out;
}

Core::InteractiveSystem* AppShellTest::Room() const { return builder()->sceneDelegate.InteractiveSystem(); }

Core::IObject* AppShellTest::Named(const std::string& name) const {
  Core::InteractiveSystem* room = Room();
  if (!room) return nullptr;
  for (auto& [key, o] : room->iObjects)
    if (o->GetName() == name) return o;
  return nullptr;
}

Game::PaletteObject* AppShellTest::Placed(const std::string& guid) const {
  Core::InteractiveSystem* room = Room();
  auto* play = room ? room->Handler<Game::GameSystemHandler>() : nullptr;
  if (!play) return nullptr;
  for (auto& ref : play->paletteObjects)
    if (ref && ref->PreferredGuid() == guid) return ref.get();
  return nullptr;
}

engine::Transform* AppShellTest::Part(const std::string& path) const {
  engine::SceneObject* o = engine::ScriptRunner::FindActive(path);
  return o ? o->transform() : nullptr;
}
