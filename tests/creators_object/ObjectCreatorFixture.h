#pragma once
// The object creator as a child reaches it: the real game headless, the
// creator scene opened from a room's stand (or straight from the town map
// with a kind and a path), cells tapped and stickers pulled where they are
// on screen.
#include <string>

#include "ShippedRoomFixture.h"
#include "creators/object/ClothCreatorObject.h"
#include "creators/object/HatCreatorObject.h"
#include "creators/object/LoadAndDisplayObjectCreator.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorCategoryUI.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

using Game::ObjectCreatorInteractiveSystem;

class ObjectCreatorTest : public ShippedRoomTest {
 protected:
  ObjectCreatorInteractiveSystem* Creator() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    if (!s) return nullptr;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      if (auto* c = root->GetComponentInChildren<ObjectCreatorInteractiveSystem>(true)) return c;
    return nullptr;
  }
  Game::INewCreatorObject* Design() const {
    auto* c = Creator();
    return c && c->objectCreator ? c->objectCreator->creatorObject.get() : nullptr;
  }
  bool WaitCreator() {
    return WaitScene(ObjectCreatorInteractiveSystem::kSceneName) && RunUntil([this] {
             auto* c = Creator();
             return c && c->isReady && Design() && !engine::Tweens::IsTweening(c->creatorPanel.get());
           });
  }
  Game::LoadAndDisplayObjectCreator* Stand(const char* name) const {
    engine::Transform* t = Part(name);
    return t ? t->GetComponent<Game::LoadAndDisplayObjectCreator>() : nullptr;
  }
  // A live object of that design held somewhere under the character.
  bool WornBy(const std::string& design, const std::string& character) const {
    engine::Transform* who = Part(character);
    if (!who) return false;
    for (Core::IObject* o : who->gameObject()->GetComponentsInChildren<Core::IObject>(true))
      if (o->CustomizedGuid() == design) return true;
    return false;
  }
  // Straight into the creator for a kind and a path.
  void OpenCreator(Game::EntityType type, const std::string& path) {
    Game::GameManager::LoadScene(ObjectCreatorInteractiveSystem::kSceneName, ObjectCreatorInteractiveSystem::MakeConfig(type, path));
    ASSERT_TRUE(WaitCreator());
  }
  static std::string Ext(const std::string& name) { return Game::StorageManager::ExternalLocation() + name; }
  static bool Exists(const std::string& name) { return Game::StorageManager::IsFileExist(Ext(name)); }
  // The expandable button of a category cell ("Category_0"), or null.
  Game::ObjectCreatorCategoryUI* Expandable(const std::string& cell) const {
    engine::Transform* t = Part(cell);
    return t ? t->GetComponent<Game::ObjectCreatorCategoryUI>() : nullptr;
  }
  // Taps a category that opens into sub-categories and waits until they
  // have slid out.
  void OpenSubCategories(const std::string& cell) {
    ASSERT_NE(Expandable(cell), nullptr) << cell;
    // A strip still sliding shut would take the tap on one of its slots.
    ASSERT_TRUE(RunUntil([&] { return !Expandable(cell)->IsSliding(); })) << cell;
    TapUI(cell);
    ASSERT_TRUE(RunUntil([&] { return Expandable(cell)->isTabOpen && !Expandable(cell)->IsSliding(); })) << cell;
  }
  void TapCell(const std::string& name) {
    TapUI(name);
    Seconds(0.4);
  }
  // Pulls a sticker sideways out of the item cell onto the design.
  void PullSticker(const std::string& cell, engine::Vector2 onto) {
    float x = 0, y = 0;
    ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf(cell, x, y)) << cell;
    nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
    for (int i = 1; i <= 12; ++i)
      steps.push_back({{"move", {x + (onto.x - x) * i / 12, y + (onto.y - y) * i / 12}}, {"id", 0}});
    steps.push_back({{"frames", 10}});
    steps.push_back({{"up", {onto.x, onto.y}}, {"id", 0}});
    steps.push_back({{"frames", 10}});
    Run(steps);
  }
};

