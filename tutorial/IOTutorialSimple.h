#pragma once
// A small tutorial object that says when a table top takes it.
#include "objects/IOSimple.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class IOTutorialSimple : public IOSimple {
  ENGINE_COMPONENT(IOTutorialSimple)
 public:
  engine::Signal<IOTutorialSimple*> placedOnTableCallback;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
};

}  // namespace Game::Tutorial