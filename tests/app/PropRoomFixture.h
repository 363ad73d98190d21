#pragma once
// A shipped room opened from the town with nobody standing in it, its
// props looked up by name and pushed by a finger moving a given world
// distance every frame.
#include <functional>
#include <vector>

#include "ShippedRoomFixture.h"
#include "engine/core/Transform.h"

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
  template <class T>
  T* Get(const std::string& name) const {
    engine::Transform* t = Part(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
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
  static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
};
