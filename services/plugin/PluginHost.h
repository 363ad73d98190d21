#pragma once
// What the app services need of the app shell above them: its popup screens,
// the persistent canvas the services draw their own screens on, and a few
// facts of the running game. The game manager registers itself
// (PluginManager::SetHost); without a host (tests of a service alone) the
// services see no screens, no tutorial and no canvas.
#include <functional>
#include <string>

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Game::inline Services {

class PluginHost {
 public:
  virtual ~PluginHost() = default;
  // Makes the named popup screen (not yet current); null when unknown.
  virtual engine::Component* LoadScreen(const std::string& name) = 0;
  // Makes a loaded screen current (null closes the current one).
  virtual void SetScreen(engine::Component* screen) = 0;
  // The current popup screen, or null.
  virtual engine::Component* CurrentScreen() = 0;
  // Where the services put their own screens (gates, consent): on top of
  // everything, kept across scene changes. May be null.
  virtual engine::Transform* OverlayParent() = 0;
  virtual bool IsTutorialModeActive() = 0;
  // The rate-the-app prompt was shown in this run.
  virtual bool IsRateUsDialogPopped() = 0;
  virtual void SetRateUsDialogPopped() = 0;
  // Blocks or allows all UI input (a short pause before a prompt).
  virtual void SetInputBlocked(bool blocked) = 0;
};

// A popup screen that takes the rate-the-app answer handler.
class RateUsAnswer {
 public:
  virtual ~RateUsAnswer() = default;
  virtual void AddHandler(std::function<void(bool)> handler) = 0;
};

}  // namespace Game::Services