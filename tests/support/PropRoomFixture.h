#pragma once
// A shipped room opened from the town with nobody standing in it, its props
// played by screen pointers: looked up by name or by kind, pushed by a finger
// moving a given world distance every frame, carried to a world point (held
// there or let go), dropped onto another entity, and tapped where they are.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

class PropRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    NoCharactersStanding();
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  engine::Vector2 ScreenOf(engine::Vector2 world) const { return ScreenOf(engine::Vector3{world.x, world.y, 0}); }
  static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

  // --- looking up ---
  template <class T>
  T* Get(const std::string& name) const {
    engine::Transform* t = Part(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  // Every active object of that kind in the room, leftmost first.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (auto& [key, o] : Room()->iObjects)
      if (auto* t = dynamic_cast<T*>(o); t && o->gameObject()->activeInHierarchy()) out.push_back(t);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Position().x < b->Position().x; });
    return out;
  }
  template <class T>
  T* First() const {
    auto all = All<T>();
    return all.empty() ? nullptr : all.front();
  }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }

  // --- fingers ---
  // A finger down at `from` (world) moving by `step` each frame for `frames`
  // frames, then still for `holdFrames`; `each` runs after every frame.
  // Left pressed unless `letGo`.
  engine::Vector2 Push(engine::Vector2 from, engine::Vector2 step, int frames, int holdFrames = 0, bool letGo = true,
                       const std::function<void()>& each = {}) {
    auto at = [&](engine::Vector2 w) {
      const engine::Vector2 s = ScreenOf(w);
      return nlohmann::json::array({s.x, s.y});
    };
    Run({{{"down", at(from)}, {"id", 0}}});
    engine::Vector2 p = from;
    for (int i = 0; i < frames; ++i) {
      p = p + step;
      Run({{{"move", at(p)}, {"id", 0}}});
      if (each) each();
    }
    for (int i = 0; i < holdFrames; ++i) {
      Frames(1);
      if (each) each();
    }
    if (letGo) Run({{{"up", at(p)}, {"id", 0}}});
    return p;
  }
  // A finger takes `what` and carries it until its bottom hangs at
  // `target`, stays there `holdFrames` frames, and lets go unless told to hold on.
  void Carry(Core::IObject* what, engine::Vector3 target, int holdFrames = 60, bool release = true) {
    ASSERT_NE(what, nullptr);
    const engine::Vector2 from = ScreenOf(what->Position());
    const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
    engine::Vector2 to = ScreenOf(target);
    // A held object rides above the finger.
    to.y += (what->Height() / 2 - what->elevationOffset) * pixelsPerUnit;
    nlohmann::json steps = nlohmann::json::array({{{"down", {from.x, from.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}}, {"id", 0}});
    for (int i = 0; i < holdFrames; ++i) steps.push_back({{"move", {to.x + (i % 2 ? 0.5f : -0.5f), to.y}}, {"id", 0}});
    if (release) steps.push_back({{"up", {to.x, to.y}}, {"id", 0}});
    held_ = to;
    Run(steps);
  }
  void LetGo() { Run(nlohmann::json::array({{{"up", {held_.x, held_.y}}, {"id", 0}}, {{"frames", 2}}})); }
  // Carried onto the top middle of `onto`, let go, and settled.
  void DropOn(Core::IObject* what, Core::IEntity* onto) {
    ASSERT_NE(onto, nullptr);
    Carry(what, {(onto->Left() + onto->Right()) / 2, onto->Top() - 0.05f, 0});
    Seconds(1.5);
  }
  void Tap(engine::Vector3 world) {
    TapScreen(ScreenOf(world));
    Frames(3);
  }

 private:
  engine::Vector2 held_;
};
