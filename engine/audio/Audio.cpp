/*
 * Opens and closes the mixer and keeps a list of started sounds, which doesn't depend on a device
 * being open.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::vector<AudioPlayRecord> g_history;
// A long session plays many thousands of sounds; keep the recent ones only.
constexpr size_t kHistoryKeep = 4096;
}  // namespace

bool Audio::Init(bool silent) {
  if (silent) {
    Shutdown();
    return true;
  }
  std::string why;
  if (detail::MixerOpen(why)) return true;
  Log::Warning("Audio: no sound device (" + why + "); continuing without sound");
  return false;
}

void Audio::Shutdown() {
  if (!detail::MixerIsOpen()) return;
  // Must come before the close, so that no source holds on to a channel of a mixer that is gone.
  AudioSource::ForgetMixerChannels();
  detail::MixerClose();
}

bool Audio::IsSilent() { return !detail::MixerIsOpen(); }

const std::vector<AudioPlayRecord>& Audio::History() { return g_history; }
void Audio::ClearHistory() { g_history.clear(); }
void Audio::Record(AudioPlayRecord r) {
  // Trims in bulk: at 8192 records the oldest 4096 go at once, so the costly shift happens once
  // per 4096 sounds.
  if (g_history.size() >= 2 * kHistoryKeep) g_history.erase(g_history.begin(), g_history.begin() + kHistoryKeep);
  g_history.push_back(std::move(r));
}

}  // namespace engine
