#pragma once
// One behaviour of a hover tool (an animation, a sound, a particle effect, a
// timed treatment). A tool carries any number of them on itself or its
// children and asks each in turn while it hovers a target.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Core {
class IEntity;
class IObject;
class InteractiveSystem;
}  // namespace Core

namespace Game::inline Hospital {

class IOHover;

class HoverAction : public engine::Component {
 public:
  engine::Ref<Core::InteractiveSystem> iSystem;
  engine::Ref<IOHover> hoverEntity;

  // Binds the room and the tool; overrides call this first, then subscribe
  // to the tool's pick-up and drop events they need.
  virtual void Init(Core::InteractiveSystem* system, IOHover* hoverObject);
  // The tool's kind, once its actions are bound.
  virtual void AddData(int /*entityID*/) {}
  // `interactee` is the tool, `interactor` its target. True lets the hover
  // start (OnEnter) or go on (OnHover).
  virtual bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) = 0;
  virtual bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) = 0;
  virtual void OnExit(Core::IObject* interactee, Core::IEntity* interactor) = 0;
};

}  // namespace Game::Hospital