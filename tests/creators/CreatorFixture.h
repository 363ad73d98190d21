#pragma once
// The character creator as a child reaches it: the real game headless, the
// creator scene opened (from the Clinic's palette or straight from the town
// map), slots, buttons and cells tapped where they are on screen.
#include <string>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/storage/StorageManager.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "creators/character/CharacterMannequin.h"
#include "creators/character/CreatorCells.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

class CreatorTest : public AppShellTest {
 protected:
  using json = nlohmann::json;
  using System = Game::CharacterCreatorInteractiveSystem;

  static std::string Ext(const std::string& name) { return Game::StorageManager::ExternalLocation() + name; }
  static bool Exists(const std::string& name) { return Game::StorageManager::IsFileExist(Ext(name)); }
  static json ReadJson(const std::string& name) { return Game::StorageManager::ReadJsonNow(name, nullptr); }

  // The creator scene on screen, its slot lists ready.
  System* Creator() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    if (!s) return nullptr;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      if (auto* c = root->GetComponentInChildren<System>(true)) return c;
    return nullptr;
  }
  Game::CharacterCreator* Editor() const { return Creator() ? Creator()->characterCreator.get() : nullptr; }
  Game::CharacterMannequin* InHand() const {
    return Editor() ? dynamic_cast<Game::CharacterMannequin*>(Editor()->character.get()) : nullptr;
  }
  bool WaitReady() {
    return WaitScene(System::kSceneName) && RunUntil([this] { return Creator() && Creator()->isReady; });
  }
  // Straight from the town map (the palette's road has its own test).
  void OpenCreator() {
    Game::GameManager::LoadScene(System::kSceneName, System::MakeConfig());
    ASSERT_TRUE(WaitReady());
  }
  // Until the panel has slid in (or out) and no tween moves it.
  bool WaitPanel(bool open) {
    return RunUntil([this, open] {
      System* c = Creator();
      return c && c->isCreatorOpen == open && !engine::Tweens::IsTweening(c->creatorPanel.get());
    });
  }
  void TapSlot(int index) {
    TapUI("SlotCell_" + std::to_string(index));
    ASSERT_TRUE(WaitPanel(true));
  }
  // Taps a UI control by name and lets its tweens run out.
  void Tap(const std::string& name) {
    TapUI(name);
    Seconds(0.7);
  }
  // Back with the editor open: saved, the picture taken, the lists again.
  void BackToLists() {
    Back();
    ASSERT_TRUE(WaitPanel(false));
  }
  // The app closed and started again on the same data folder.
  void Restart() {
    engine::World::Get().Reset();
    engine::Paths::SetDataDir(dataDir);
    engine::PlayerPrefs::Reload();
    BootToTownMap();
  }
  static void VersionResetDone() {
    engine::PlayerPrefs::SetInt("ForceReset" + engine::Application::version(), 1);
  }
};
