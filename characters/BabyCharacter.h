#pragma once
// A toddler (kind 504): sleeps in beds, sits on chairs and slides, and can
// be held in a character's hand.
#include <string>
#include <vector>

#include "characters/PaletteObject.h"
#include "core/IStateManagerDelegate.h"

namespace Game {

class BabyCharacter : public PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(BabyCharacter)
 public:
  void Init() override;
  void OnRegistered() override;
  // Binds its parts (the mouth) to it and its room.
  void BindParts();
  Kind FurnitureKind() const override { return Kind::Toddler; }
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  std::vector<std::string> GetStates() override;
  Core::IState* AddStateComponent(engine::SceneObject* stateObject) override;
};

}  // namespace Game
