/*
 * Adds up the time a tool is held over a person and, once cureSeconds is reached, hands its
 * thought to that person's ThoughtBehaviour. Entering and leaving both clear the count, so a
 * broken hold starts over.
 */
#include "hospital/CureHoverAction.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterPart.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

namespace {
// A body part stands for its character; null makes enter and hover return false.
CharacterBehaviour* Person(Core::IEntity* e) {
  if (auto* part = dynamic_cast<CharacterPart*>(e)) return dynamic_cast<CharacterBehaviour*>(part->Character());
  return dynamic_cast<CharacterBehaviour*>(e);
}
}  // namespace

bool CureHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  heldFor = 0;
  return Person(interactor) != nullptr;
}

bool CureHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  CharacterBehaviour* person = Person(interactor);
  if (!person) return false;
  heldFor += engine::Time::deltaTime();
  // Checked again on each later hover; with 1.5 s and steps of 0.5 s, the third call is the first.
  if (heldFor >= cureSeconds)
    if (ThoughtBehaviour* t = person->thought.get()) t->CheckThought(thought);
  return true;
}

void CureHoverAction::OnExit(Core::IObject*, Core::IEntity*) { heldFor = 0; }

void CureHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  std::string name = ToString(thought);
  f("thought", name);
  if (f.reading()) TryParse(name, thought);
  f("cureSeconds", cureSeconds);
}

}  // namespace Game::Hospital
