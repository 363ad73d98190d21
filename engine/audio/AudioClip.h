#pragma once
// A sound asset: "sounds/bell.wav" or ".ogg" under the content folder, loaded
// with Assets::Load<AudioClip>(key). Its name is the file name without the
// extension.
#include <memory>
#include <string>

#include "engine/scene/Asset.h"

namespace engine {

namespace detail {
struct MixerChunk;
}

class AudioClip : public Asset {
 public:
  // A clip with no sound data (tests, generated content): it plays silently
  // for `lengthSeconds`.
  static std::shared_ptr<AudioClip> Create(const std::string& name, float lengthSeconds, int channels = 1,
                                           int frequency = 44100);
  // Reads the file's headers (and decodes it when a device is open). Null with
  // a log line when the file is missing or not a sound.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path);

  float length() const { return length_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_) + 0.5f); }
  const std::string& filePath() const { return filePath_; }

  // Engine internals: the decoded sound, loaded on first use while a device
  // is open; null in the silent backend.
  detail::MixerChunk* mixerChunk();

 private:
  float length_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  std::string filePath_;
  std::shared_ptr<detail::MixerChunk> chunk_;
  bool chunkFailed_ = false;
};

// The asset loader for ".wav" and ".ogg" keys under Paths::contentDir().
std::shared_ptr<AudioClip> LoadAudioClipAsset(const std::string& key);

}  // namespace engine
