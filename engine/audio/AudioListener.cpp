/*
 * Holds one master volume and one pause flag shared by the whole process: sources read the volume
 * whenever they work out loudness, while a change of pause is pushed to them at once.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
float g_volume = 1.0f;
bool g_paused = false;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float v) { g_volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

bool AudioListener::pause() { return g_paused; }

void AudioListener::SetPause(bool paused) {
  if (g_paused == paused) return;
  g_paused = paused;
  AudioSource::ApplyListenerPause(paused);
}

void AudioListener::ResetSettings() {
  g_volume = 1.0f;
  SetPause(false);
}

}  // namespace engine
