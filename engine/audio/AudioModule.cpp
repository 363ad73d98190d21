/*
 * Connects the audio classes to the component registry, the asset loaders and the world, which
 * then drives playback each frame and clears audio state on reset.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioModule() {
  // A second pass would add the update hook again, and sources would then advance twice per frame.
  static bool registered = false;
  if (registered) return;
  registered = true;
  ComponentRegistry::Register<AudioSource>();
  ComponentRegistry::Register<AudioListener>();
  Assets::RegisterLoader<AudioClip>(LoadAudioClipAsset);
  // Unscaled: sounds keep their pitch and length when the game slows down.
  World::Get().AddHook(FramePhase::Update, [] { AudioSource::UpdateAll(Time::unscaledDeltaTime()); }, 100);
  World::Get().AddResetHook([] {
    Audio::ClearHistory();
    AudioListener::ResetSettings();
  });
}

}  // namespace engine
