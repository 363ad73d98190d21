#pragma once
// A tool that cures one complaint by being held over the person for a
// moment: the toy phone for a call, the sanitiser for clean hands.
#include "characters/Thought.h"
#include "hospital/HoverAction.h"

namespace Game::inline Hospital {

class CureHoverAction : public HoverAction {
  ENGINE_COMPONENT(CureHoverAction)
 public:
  // --- authored ---
  Thought thought = Thought::AllNormal;
  float cureSeconds = 1.5f;

  // --- state ---
  float heldFor = 0;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
