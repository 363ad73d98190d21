#include "app/GameRegistration.h"

namespace game {

void RegisterGameComponents() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace game
