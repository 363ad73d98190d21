#include "characters/BabyCharacter.h"

#include "characters/BabyCharacterState.h"
#include "characters/CharacterPart.h"
#include "engine/core/SceneObject.h"

namespace Game {

void BabyCharacter::Init() {
  PaletteObject::Init();
  id = Core::ID::BABY_CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::Toddler;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::GROUNDSURFACE, Core::ID::BED, Core::ID::CHAIR,
                                  Core::ID::SLIDE, Core::ID::CHARACTER_HAND, Core::ID::CHARACTER_PALETTE});
  BindParts();
}

void BabyCharacter::OnRegistered() {
  PaletteObject::OnRegistered();
  BindParts();
}

void BabyCharacter::BindParts() {
  // Its mouth and other parts join whichever room it is in.
  for (CharacterPart* part : GetComponentsInChildren<CharacterPart>(true)) part->ReInitialize(this);
}

bool BabyCharacter::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) {
    PlayRandomIdle();
    return false;
  }
  if (OnTakenByBedOrPalette(interactor)) return true;
  switch (interactor->id) {
    case Core::ID::CHAIR:
    case Core::ID::SLIDE:
      ResetState();
      EnterState("Sit");
      break;
    case Core::ID::CHARACTER_HAND:
      EnterState("CharacterHand");
      break;
    default:
      break;
  }
  return true;
}

std::vector<std::string> BabyCharacter::GetStates() { return {"Stand", "Sit", "Sleep", "CharacterHand"}; }

Core::IState* BabyCharacter::AddStateComponent(engine::SceneObject* stateObject) {
  return stateObject ? stateObject->AddComponent<BabyCharacterState>() : nullptr;
}

}  // namespace Game
