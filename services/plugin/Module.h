#pragma once
// Base of the plug-in's service modules. The core starts a module's Init
// routine on a host component; IsReady says the module's own set-up is done.
#include "engine/routine/Routine.h"

namespace Game::inline Services {

class Module {
 public:
  virtual ~Module() = default;
  bool IsReady = false;
  // Started once by the plug-in core; may run across frames.
  virtual engine::Routine Init() = 0;
  // The module (re)loaded: not ready until its Init has run.
  virtual void OnLoaded() { IsReady = false; }
};

}  // namespace Game::Services