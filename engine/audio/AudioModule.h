#pragma once

namespace engine {

// Registers AudioSource and AudioListener, the ".wav" / ".ogg" clip loader,
// the per-frame playback hook and the world-reset hook (history, listener
// settings). Safe to call more than once.
void RegisterAudioModule();

}  // namespace engine
