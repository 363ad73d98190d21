#pragma once
// The tutorial apartment's furniture: wrappers that say when the child has
// let go of them, so the running step knows its drag is done.
#include "objects/IOWrapper.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

// Any piece of furniture: raised after every release.
class IOTutorialWrapper : public IOWrapper {
  ENGINE_COMPONENT(IOTutorialWrapper)
 public:
  engine::Signal<> tutorialPointerUpCallback;
  void OnReleased() override;
};

// The table: its first release (fresh from the palette) raises
// tutorialTablePointerUpCallback, every release EntityDraggedInBuildMode.
class IOTutorialTableWrapper : public IOWrapper {
  ENGINE_COMPONENT(IOTutorialTableWrapper)
 public:
  engine::Signal<Core::IObject*> tutorialTablePointerUpCallback;
  engine::Signal<Core::IObject*> EntityDraggedInBuildMode;
  void OnReleased() override;
};

// The chair: raised after every release, and when the trash takes it.
class IOTutorialChairWrapper : public IOWrapper {
  ENGINE_COMPONENT(IOTutorialChairWrapper)
 public:
  engine::Signal<Core::IObject*> tutorialChairPointerUpCallback;
  engine::Signal<> chairHandledByTrashCallback;
  void OnReleased() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
};

}  // namespace Game::Tutorial