#pragma once
// A shipped room in build mode, driven as a child drives it: the play /
// build button, the palette's category and sub-category buttons and its
// thumbnails are found in the scene and pressed, pulled and tapped at their
// screen points.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "app/GameRegistration.h"
#include "foundation/storage/StorageManager.h"
#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/PaletteWrapper.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Asset.h"

class BuildModeTest : public AppShellTest {
 protected:
  static nlohmann::json RoomConfig(const std::string& scene, const std::string& world, const std::string& town) {
    return {{"sceneId", "premade_rooms/" + scene}, {"slotID", "premade_rooms/"}, {"playMode", true},
            {"onlyPlayScene", false},              {"worldName", world},         {"townName", town},
            {"nextSceneType", "GAME_SCENE"}};
  }
  // The room as its building on the town map opens it.
  void OpenRoom(const std::string& scene = "Clinic", const std::string& world = "Clinic",
                const std::string& town = "Hospital") {
    BootToTownMap();
    Game::GameManager::LoadScene(scene, RoomConfig(scene, world, town));
    ASSERT_TRUE(WaitScene(scene));
    Seconds(0.5);
  }
  // The play / build button, and the strip slid in with its first batch.
  void EnterBuildMode() {
    TapObject(Game::SceneCreatorPalette::kToggleButtonName);
    ASSERT_TRUE(RunUntil([&] { return Room()->IsCreateMode() && Palette()->paletteVisibility > 0.999f; }, 5));
    WaitGrid();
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
  Game::SceneCreatorPalette* Palette() const {
    return dynamic_cast<Game::SceneCreatorPalette*>(Room()->Handler<Game::CreatorSystemHandler>()->palette.get());
  }
  Game::CreatorContent* Grid() const { return Palette()->content.get(); }
  void WaitGrid() { ASSERT_TRUE(RunUntil([&] { return !Grid()->IsLoading(); }, 10)); }
  // Taps a button of the palette ("Category_Bedroom", "SubCategory_Bed").
  void Press(const std::string& button) {
    TapObject(button);
    WaitGrid();
  }
  // The items the grid shows, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (auto& w : Grid()->wrappers)
      if (Core::IObject* o = w->loadedObject.get()) out.push_back(o->GetName().substr(6));
    return out;
  }
  engine::Vector2 ScreenOf(engine::Vector2 w) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
  }
  engine::Vector2 ThumbAt(size_t i) const {
    Core::IObject* o = Grid()->wrappers.at(i)->loadedObject.get();
    const engine::Bounds b = o->MainCollider()->bounds();
    return ScreenOf({b.center.x, b.center.y});
  }
  float PixelsPerUnit() const { return engine::Screen::height() / (2 * Room()->Camera()->orthographicSize()); }
  // A finger on thumbnail i, pulled left out of the strip, carried to the
  // world point `to`, held there and let go.
  void PullOut(size_t i, engine::Vector2 to, float holdSeconds = 0.5f) {
    const engine::Vector2 from = ThumbAt(i);
    const engine::Vector2 target = ScreenOf(to);
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    const float pull = 2 * PixelsPerUnit();
    for (int k = 1; k <= 6; ++k) steps.push_back({{"move", {from.x - pull * k / 6, from.y}}, {"id", 0}});
    const engine::Vector2 out{from.x - pull, from.y};
    for (int k = 1; k <= 12; ++k)
      steps.push_back({{"move", {out.x + (target.x - out.x) * k / 12, out.y + (target.y - out.y) * k / 12}}, {"id", 0}});
    steps.push_back({{"seconds", holdSeconds}});
    steps.push_back({{"up", {target.x, target.y}}, {"id", 0}});
    steps.push_back({{"seconds", 0.5}});
    Run(steps);
  }
  // Registered objects of that name ("(Clone)" aside).
  std::vector<Core::IObject*> AllNamed(const std::string& name) const {
    std::vector<Core::IObject*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (Core::IEntity::ChangeObjectName(o->GetName()) == name) out.push_back(o);
    return out;
  }
  int Heard(const std::string& sound) const {
    Game::SoundManager* s = Game::SoundManager::Instance();
    int n = 0;
    for (const std::string& id : s ? s->played() : std::vector<std::string>{}) n += id == sound;
    return n;
  }
};
