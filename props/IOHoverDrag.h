#pragma once
// A drag tool that changes what it is held over. It hovers only entities of
// kind `interactorID`; when such a hover starts or ends, the entity hears
// "HoverEnterDetected" / "HoverExitDetected" by name (hover-reactive objects
// answer them; the tool needs no knowledge of their classes).
#include "objects/IOSimple.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Props {

class IOHoverDrag : public IOSimple {
  ENGINE_COMPONENT(IOHoverDrag)
 public:
  // Authored: the tool's own kind and the kind it works on.
  int selfID = Core::ID::SIMPLE;
  int interactorID = Core::ID::EMPTY;
  // Off: the tool can be put down only on its own target kind.
  bool canInteractWithRegularElements = true;
  // What the tool shows while it works on something.
  bool playEffectOnEnter = false;
  engine::Ref<engine::ParticleSystem> particleEffect;
  bool playAnimationOnEnter = false;
  engine::Ref<engine::Animator> animator;

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  // The tool starts and stops working on `target`: its effect and its
  // "anim1" / "anim0" states.
  virtual void StartSelfChange(Core::IEntity* target);
  virtual void StopSelfChange(Core::IEntity* target);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props