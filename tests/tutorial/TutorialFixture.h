#pragma once
// Plays the tutorial as a child does on the real game: the replay command in
// the town map's settings, then each step's highlighted control tapped, or
// its object dragged, at the screen point the dump gives for it, once the
// step shows its guides.
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "engine/core/Math.h"

namespace Core {
class IObject;
}

namespace Game::inline Tutorial { class TutorialAction; }
namespace Game::inline Tutorial { class TutorialSystem; }

class TutorialTest : public AppShellTest {
 protected:
  // The step ids in the order the tutorial runs them on the town map.
  static const std::vector<std::string>& StepOrder();

  Game::TutorialSystem* Tutorial() const;
  Game::TutorialAction* Step() const;
  size_t StepsRun() const;
  // Boots to the town map, opens the settings and taps the replay command.
  void Replay();
  // Until the n-th step (from 1) is running and shows its guides, so its
  // control takes taps.
  bool AtStep(size_t n, double timeout = 20);
  // Does what the n-th step asks.
  void Perform(size_t n);
  // Plays steps 1 .. n-1 and waits for the n-th to be shown.
  void PlayTo(size_t n);

  // A camera-space point of the room (or town map) on screen, in pixels.
  engine::Vector2 ScreenOfCamera(engine::Vector2 local) const;
  engine::Vector2 ScreenOfWorld(engine::Vector3 world) const;
  engine::Vector2 ScreenOf(const std::string& name) const;
  // A slow drag of the finger, as a child pulls.
  void Drag(engine::Vector2 from, engine::Vector2 to, double seconds = 1.0);
  void DragObject(const std::string& name, engine::Vector2 to);
  // Taps a control once it has come to rest: the character palette, for
  // one, rises from below the screen while its step already shows.
  void TapWhenStill(const std::string& name);
  // The hand, shown.
  bool HandShown() const;
  float DimAlpha() const;
  // The room's object of that kind, or null.
  Core::IObject* RoomObject(const std::string& name) const;
};
