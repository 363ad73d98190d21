#pragma once
// A new-born (kind 506): sleeps in beds; a chair may hold it, but it keeps
// its state there.
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class NewBornCharacter : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(NewBornCharacter)
 public:
  void Init() override;
  Kind FurnitureKind() const override { return Kind::NewBorn; }
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
};

}  // namespace Game
