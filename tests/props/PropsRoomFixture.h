#pragma once
// A shipped room with its props, played by screen pointers: objects looked up
// by kind, carried by a finger to a world point (held there or let go), and
// tapped where they are.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ShippedRoomFixture.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

class PropsRoomTest : public ShippedRoomTest {
 protected:
  void OpenEmpty(const std::string& scene) {
    BootToTownMap();
    NoCharactersStanding();
    Open(scene);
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
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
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
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }

 private:
  engine::Vector2 held_;
};
