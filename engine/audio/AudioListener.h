#pragma once
// The listener: the master volume and a global pause for every sound. Put one
// on the camera as scenes do; the settings themselves are global.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
  ENGINE_COMPONENT(AudioListener)
 public:
  // Master volume, 0..1 (values outside are clamped).
  static float volume();
  static void SetVolume(float v);
  // While paused, sounds hold their place and resume where they were.
  static bool pause();
  static void SetPause(bool paused);

  // Engine internals: back to full volume, not paused (world reset).
  static void ResetSettings();
};

}  // namespace engine
