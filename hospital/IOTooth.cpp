/*
 * Hover calls split on whether the interactor is a CharacterMouth: a mouth is opened on enter and
 * closed on exit with this tooth as the argument, and anything else gets IOSimple's handling.
 */
#include "hospital/IOTooth.h"

#include "characters/CharacterMouth.h"

namespace Game::inline Hospital {

bool IOTooth::OnHoverEnter(Core::IEntity* interactor) {
  auto* mouth = dynamic_cast<CharacterMouth*>(interactor);
  if (!mouth) return IOSimple::OnHoverEnter(interactor);
  mouth->OpenMouth(this);
  return true;
}

bool IOTooth::OnHover(Core::IEntity* interactor) {
  return dynamic_cast<CharacterMouth*>(interactor) ? true : IOSimple::OnHover(interactor);
}

void IOTooth::OnHoverExit(Core::IEntity* interactor) {
  if (auto* mouth = dynamic_cast<CharacterMouth*>(interactor)) mouth->CloseMouth(this);
  else IOSimple::OnHoverExit(interactor);
}

}  // namespace Game::Hospital
