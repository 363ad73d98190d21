#pragma once

namespace Game {
// The rooms' play-mode handler. Idempotent.
void RegisterPlayModeComponents();
}  // namespace Game
