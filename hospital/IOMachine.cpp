/*
 * Runs the start and end of a machine's game for one sick character. StartGame joins the machine's
 * entities to the room, and EndGame and ResetGame take them out again. EndGame also has the
 * character's thought checked against machineThought and shows the completion panel, while
 * ResetGame just lets the character go.
 */
#include "hospital/IOMachine.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

void IOMachine::Init() {
  IObject::Init();
  // Kept separately because JoinRoom(false) clears the system on the entities, and StartGame needs
  // the room to join them again.
  room_ = HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current();
}

void IOMachine::JoinRoom(bool on) {
  Core::InteractiveSystem* room = on ? room_.get() : nullptr;
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true)) e->SetISystem(room);
}

void IOMachine::StartGame(CharacterBehaviour* character) {
  SickCharacter = character;
  isGameOver = false;
  JoinRoom(true);
}

void IOMachine::EndGame() {
  JoinRoom(false);
  if (CharacterBehaviour* c = SickCharacter.get())
    if (ThoughtBehaviour* t = c->thought.get()) t->CheckThought(machineThought);
  if (engine::SceneObject* p = gameCompletePanel.get()) p->SetActive(true);
  SickCharacter = nullptr;
  isGameOver = true;
}

void IOMachine::ResetGame() {
  JoinRoom(false);
  SickCharacter = nullptr;
}

void IOMachine::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("gameCompletePanel", gameCompletePanel);
  std::string thought = ToString(machineThought);
  f("machineThought", thought);
  if (f.reading()) TryParse(thought, machineThought);
}

}  // namespace Game::Hospital
