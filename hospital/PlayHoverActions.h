#pragma once
// Hover actions of the play tools: fish food over the aquarium, and tools
// that carve or cut what they hover (a chisel over a sculpture, a knife over
// food).
#include "hospital/HoverAction.h"

namespace Game::inline Hospital {

class FishFoodHoverAction : public HoverAction {
  ENGINE_COMPONENT(FishFoodHoverAction)
 public:
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
};

class SpriteChangeHoverAction : public HoverAction {
  ENGINE_COMPONENT(SpriteChangeHoverAction)
 public:
  // Seconds of hovering per carving stage.
  float timeToChangeSprite = 1;
  float timer = 0;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital