#pragma once
// A machine screen that only waits: the patient's complaint is cured with a
// medicine or tool elsewhere, and the screen then shows it is done.
#include "hospital/IOMachine.h"

namespace Game::inline Hospital {

class IODisplayMedicine : public IOMachine {
  ENGINE_COMPONENT(IODisplayMedicine)
 public:
  void StartGame(CharacterBehaviour* character) override;
  // Shows the panel; the complaint is already cured, so it is not run again.
  void EndGame() override;
  void ResetGame() override;

 private:
  // Bumped to forget the callback left with the patient's thought.
  int subscription_ = 0;
};

}  // namespace Game::Hospital