#pragma once
// A pet (kind 529): sits on floors, chairs, counters, trampolines and heads,
// sleeps in beds. Pets have no head offset (headTransform stays null).
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class PetBehaviour : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(PetBehaviour)
 public:
  void Init() override;
  Kind FurnitureKind() const override { return Kind::Pet; }
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
};

}  // namespace Game
