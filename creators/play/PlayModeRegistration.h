#pragma once

namespace Game::inline Creators {
// The rooms' play-mode handler. Idempotent.
void RegisterPlayModeComponents();
}  // namespace Game::Creators