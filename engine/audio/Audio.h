#pragma once
// The audio backend. In a window it opens the sound device through the
// mixer; headless (or when no device opens) it is silent but keeps exact
// track of what plays and for how long, so tests can check sounds.
#include <string>
#include <vector>

namespace engine {

// One started sound, as tests read it back.
struct AudioPlayRecord {
  std::string clipName;
  float volume = 1;  // the source's volume times the one-shot scale
  bool oneShot = false;
  bool loop = false;
  int frame = 0;     // Time::frameCount() when it started
};

namespace Audio {
// silent: no device. Otherwise opens the default device, falling back to
// silent (with one log line) when that fails. True when sound goes to a
// device, or silence was asked for.
bool Init(bool silent);
void Shutdown();
bool IsSilent();

// Every Play and PlayOneShot since the last clear (or world reset), oldest
// first; only the last few thousand are kept.
const std::vector<AudioPlayRecord>& History();
void ClearHistory();

// Engine internals.
void Record(AudioPlayRecord r);
}  // namespace Audio

}  // namespace engine
