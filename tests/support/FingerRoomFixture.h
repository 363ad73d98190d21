#pragma once
// A shipped room played with one finger at the points the child sees: press
// an object, glide it over another and hold it there (a tool at work), let
// go, and swipe the room sideways until a far corner of it is in view.
#include <algorithm>
#include <cmath>

#include "PaletteDrag.h"
#include "ShippedRoomFixture.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/Transform.h"

class FingerRoomTest : public ShippedRoomTest {
 protected:
  engine::Vector2 Screen(engine::Vector3 world) const { return testing_support::ScreenOf(Room(), {world.x, world.y}); }
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  // Where the finger is (world), while it is down.
  engine::Vector3 finger_;
  float CameraX() const { return Room()->Camera()->transform()->position().x; }

  // Presses `o` and glides it in ten steps until its centre is over `to`
  // (world; a held object rides above the finger), then holds it there for
  // `holdSeconds`. The finger stays down.
  void PressAndGlide(Core::IObject* o, engine::Vector3 to, double holdSeconds = 0.5) {
    const engine::Vector3 from = o->Position();
    const float lift = o->Height() / 2 - o->elevationOffset;
    const engine::Vector2 a = Screen(from);
    nlohmann::json steps = nlohmann::json::array({{{"down", {a.x, a.y}}, {"id", 0}}});
    for (int i = 1; i <= 10; ++i) {
      engine::Vector3 p = from + (to - from) * (i / 10.0f);
      p.y += lift;
      const engine::Vector2 s = Screen(p);
      steps.push_back({{"move", {s.x, s.y}}, {"id", 0}});
      steps.push_back({{"frames", 2}});
    }
    Run(steps);
    finger_ = to;
    finger_.y += lift;
    Settle(o, to, holdSeconds);
  }
  // The finger, still down, moves by `delta` (world) and holds.
  void NudgeHeld(engine::Vector3 delta, double holdSeconds = 0.3) {
    finger_ = finger_ + delta;
    const engine::Vector2 s = Screen(finger_);
    Run({{{"move", {s.x, s.y}}, {"id", 0}}, {{"seconds", holdSeconds}}});
  }
  // The held object glides on to `to` (world, its centre) and is held there.
  void GlideHeld(Core::IObject* o, engine::Vector3 to, double holdSeconds = 0.5) {
    const engine::Vector3 from = o->Position();
    const float lift = o->Height() / 2 - o->elevationOffset;
    nlohmann::json steps = nlohmann::json::array();
    for (int i = 1; i <= 10; ++i) {
      engine::Vector3 p = from + (to - from) * (i / 10.0f);
      p.y += lift;
      const engine::Vector2 s = Screen(p);
      steps.push_back({{"move", {s.x, s.y}}, {"id", 0}});
      steps.push_back({{"frames", 2}});
    }
    Run(steps);
    finger_ = to;
    finger_.y += lift;
    Settle(o, to, holdSeconds);
  }
  // A held thing rides a little off the finger once it has floated up: the
  // finger follows up until the thing's centre is at `to`, then holds.
  void Settle(Core::IObject* o, engine::Vector3 to, double holdSeconds) {
    Run({{{"seconds", 0.3}}});
    for (int i = 0; i < 3 && o->IsSelected(); ++i) {
      const engine::Vector3 p = o->Position();
      const engine::Vector3 miss{to.x - p.x, to.y - p.y, 0};
      if (std::fabs(miss.x) < 0.04f && std::fabs(miss.y) < 0.04f) break;
      NudgeHeld(miss, 0.3);
    }
    Run({{{"seconds", holdSeconds}}});
  }
  // Lets go of the held object where the finger is.
  void Release(Core::IObject*, double settleSeconds = 0.8) {
    const engine::Vector2 b = Screen(finger_);
    Run({{{"up", {b.x, b.y}}, {"id", 0}}, {{"seconds", settleSeconds}}});
  }
  // Carries `o` over `to` and lets go there.
  void Carry(Core::IObject* o, engine::Vector3 to, double settleSeconds = 0.8) {
    PressAndGlide(o, to, 0.3);
    Release(o, settleSeconds);
  }
  // Carries `o` until its bottom is `aboveTop` over `surface`'s top, in the
  // middle of it (held things ride a little off the finger: it corrects for
  // that), and lets go.
  void PutOnSurface(Core::IObject* o, Core::IEntity* surface, float aboveTop, double settleSeconds) {
    const float x = surface->transform()->position().x;
    PressAndGlide(o, {x, surface->Top() + aboveTop + o->Height() / 2, o->Position().z}, 0.3);
    for (int i = 0; i < 3; ++i) {
      const engine::Vector3 miss{x - o->Position().x, surface->Top() + aboveTop - o->Bottom(), 0};
      if (std::fabs(miss.x) < 0.05f && std::fabs(miss.y) < 0.05f) break;
      NudgeHeld(miss);
    }
    Release(o, settleSeconds);
  }
  // Swipes the room's wall (near the top of the screen, where nothing hangs)
  // until the camera has come as close to `worldX` as the room allows.
  void ScrollTowards(float worldX) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float pixelsPerUnit = h / (2 * Room()->Camera()->orthographicSize());
    for (int swipe = 0; swipe < 8 && std::fabs(CameraX() - worldX) > 0.5f; ++swipe) {
      const float before = CameraX();
      // A slow, short swipe: the view follows the finger without coasting far.
      const float len = std::min(std::fabs(worldX - before) * pixelsPerUnit * 0.8f, w * 0.6f);
      const float dir = worldX > before ? -1.0f : 1.0f;
      const float x0 = w * 0.5f - dir * len / 2, x1 = w * 0.5f + dir * len / 2;
      Run({{{"drag", {{x0, h * 0.93f}, {x1, h * 0.93f}}}, {"seconds", 0.8}}, {{"seconds", 0.8}}});
      if (std::fabs(CameraX() - before) < 0.05f) break;
    }
  }
};
