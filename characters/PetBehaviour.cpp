#include "characters/PetBehaviour.h"

#include "characters/PetCharacterState.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game {

void PetBehaviour::Init() {
  PaletteObject::Init();
  id = Core::ID::PETCHARACTER;
  characterType = CharacterType::Pet;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::GROUNDSURFACE, Core::ID::BED, Core::ID::CHAIR,
                                  Core::ID::COUNTER_SURFACE, Core::ID::TRAMPOLINE, Core::ID::CHARACTER_HEAD,
                                  Core::ID::CHARACTER_PALETTE, Core::ID::SIMPLE_PLATE});
}

bool PetBehaviour::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) return false;
  if (OnTakenByBedOrPalette(interactor)) return true;
  switch (interactor->id) {
    case Core::ID::GROUNDSURFACE:
    case Core::ID::CHAIR:
    case Core::ID::COUNTER_SURFACE:
    case Core::ID::TRAMPOLINE:
    case Core::ID::CHARACTER_HEAD:
      EnterState("Sit");
      break;
    default:
      break;
  }
  return true;
}

void PetBehaviour::StartEating() {
  isEating_ = true;
  PlayAnimation("Eating");
}

void PetBehaviour::OnSelected() {
  isEating_ = false;
  PaletteObject::OnSelected();
  if (onSelected) onSelected();
}

void PetBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f("petType", petType);
}

std::vector<std::string> PetBehaviour::GetStates() { return {"Stand", "Sit", "Sleep"}; }

Core::IState* PetBehaviour::AddStateComponent(engine::SceneObject* stateObject) {
  return stateObject ? stateObject->AddComponent<PetCharacterState>() : nullptr;
}

}  // namespace Game
