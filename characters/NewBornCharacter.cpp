#include "characters/NewBornCharacter.h"

#include "characters/NewBornState.h"
#include "engine/core/SceneObject.h"

namespace Game {

void NewBornCharacter::Init() {
  PaletteObject::Init();
  id = Core::ID::NEW_BORN_BABY_CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::NewBorn;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::GROUNDSURFACE, Core::ID::BED, Core::ID::CHAIR,
                                  Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_PALETTE});
}

bool NewBornCharacter::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) return false;
  // No state change on chairs.
  OnTakenByBedOrPalette(interactor);
  return true;
}

std::vector<std::string> NewBornCharacter::GetStates() { return {"Stand", "Sleep"}; }

Core::IState* NewBornCharacter::AddStateComponent(engine::SceneObject* stateObject) {
  return stateObject ? stateObject->AddComponent<NewBornState>() : nullptr;
}

}  // namespace Game
