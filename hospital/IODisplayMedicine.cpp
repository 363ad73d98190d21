/*
 * Ends a machine's game when the patient's thought completes, using subscription_ to tell the
 * current callback from stale ones.
 */
#include "hospital/IODisplayMedicine.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/SceneObject.h"

namespace Game::inline Hospital {

void IODisplayMedicine::StartGame(CharacterBehaviour* character) {
  IOMachine::StartGame(character);
  ThoughtBehaviour* t = character ? character->thought.get() : nullptr;
  if (!t) return;
  const int mine = ++subscription_;
  engine::Ref<IODisplayMedicine> self(this);
  // A second start makes the counter 2, so the first callback, holding 1, does nothing; EndGame
  // bumps it too, which spends the current one.
  t->AddThoughtCompleteCallback([self, mine] {
    if (IODisplayMedicine* d = self.get(); d && d->subscription_ == mine) d->EndGame();
  });
}

void IODisplayMedicine::EndGame() {
  ++subscription_;
  if (engine::SceneObject* p = gameCompletePanel.get()) p->SetActive(true);
  SickCharacter = nullptr;
  isGameOver = true;
}

void IODisplayMedicine::ResetGame() {
  if (SickCharacter.get()) ++subscription_;
  IOMachine::ResetGame();
}

}  // namespace Game::Hospital
