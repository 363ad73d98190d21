#pragma once
// What the scene builder and the game manager ask of the room on screen. The
// room component implements it; the builder finds it on each new scene.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace Game::inline Foundation {

class ISceneRoot {
 public:
  virtual ~ISceneRoot() = default;

  // The room's own load with the scene's configuration.
  virtual engine::Routine OnSceneLoaded(nlohmann::json configData) = 0;
  // The room saves itself before its scene goes.
  virtual engine::Routine OnSceneUnload() = 0;
  // True when the room used the back key itself (a palette, a mode).
  virtual bool OnBackButton() = 0;
  virtual bool IsPlayMode() const = 0;
  // The room's visit events, sent as a play room is left.
  virtual void SendAnalyticsEvents() = 0;
  // Whether the room loads itself at start; the builder turns it off for
  // the rooms it opens, which get their configuration from it.
  virtual void SetLoadOnStart(bool on) = 0;
  // True once the back key stopped the room's load.
  virtual bool LoadAbandoned() const = 0;
  // The box the room's scrolling layer spans (world units: centre offset
  // and size); a picture of the whole room covers it. Zero size without one.
  virtual engine::Rect ScrollingArea() const = 0;
  // Where the room's camera is now (world units).
  virtual engine::Vector3 ViewPosition() const = 0;
};

}  // namespace Game::Foundation