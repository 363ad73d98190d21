#include "tutorial/TutorialCompletePanel.h"

namespace Game::inline Tutorial {

void TutorialCompletePanel::Init() {
  IObject::Init();
  isStatic = true;
}

// The panel keeps the finger, so nothing behind it moves.
Core::IObject* TutorialCompletePanel::OnPointerDown(engine::Vector2, int) { return this; }

bool TutorialCompletePanel::OnTap(engine::Vector2, int) {
  onPointerClick.Invoke();
  return true;
}

}  // namespace Game::Tutorial