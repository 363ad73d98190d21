#include "characters/CharacterBehaviour.h"

#include "characters/palette/CharacterPalette.h"
#include "characters/CharacterState.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"

namespace Game {

void CharacterBehaviour::Init() {
  PaletteObject::Init();
  id = Core::ID::CHARACTER;
  if (characterType == CharacterType::None) characterType = CharacterType::Adult;
  onReleaseFilter.AddInteractors({Core::ID::GROUND, Core::ID::GROUNDSURFACE, Core::ID::BED, Core::ID::CHAIR,
                                  Core::ID::SLIDE, Core::ID::TRAMPOLINE, Core::ID::CHARACTER_PALETTE});
}

void CharacterBehaviour::OnThoughtEnable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtEnable();
}

void CharacterBehaviour::OnLeftBed() {
  PaletteObject::OnLeftBed();
  OnThoughtEnable();
}

void CharacterBehaviour::OnThoughtDisable() {
  if (ThoughtBehaviour* t = thought.get()) t->OnThoughtDisable();
}

bool CharacterBehaviour::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IObject::OnHandleInteractor(interactor)) {
    PlayRandomIdle();
    return false;
  }
  if (OnTakenByBedOrPalette(interactor)) {
    if (interactor->id == Core::ID::BED) OnThoughtDisable();
    return true;
  }
  switch (interactor->id) {
    case Core::ID::CHAIR:
    case Core::ID::SLIDE: {
      ResetState();
      auto* chair = dynamic_cast<IOChair*>(interactor);
      EnterState(chair && chair->isBathtub ? "BathtubSit" : "Sit");
      break;
    }
    case Core::ID::TRAMPOLINE:
      EnterState("Trampoline");
      break;
    default:
      // Whatever it holds stays in its hands.
      break;
  }
  return true;
}

std::vector<std::string> CharacterBehaviour::GetStates() { return {"Stand", "Sit", "Sleep"}; }

Core::IState* CharacterBehaviour::AddStateComponent(engine::SceneObject* stateObject) {
  return stateObject ? stateObject->AddComponent<CharacterState>() : nullptr;
}

void CharacterBehaviour::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f.ref("thought", thought);
}

}  // namespace Game
