/*
 * Loads .wav and .ogg clips, learning length, channels and rate from the head of the file and, for
 * .ogg, its tail. With the mixer open, LoadFile also decodes the sound and keeps the chunk;
 * otherwise mixerChunk does so when first asked with a device open. A clip that can't be decoded
 * is still returned and plays silently. LoadAudioClipAsset turns a content key into a path for
 * LoadFile.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/audio/detail/ClipInfo.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr size_t kProbeBytes = 64 * 1024;

std::string LowerExtension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  // The unsigned char matters: tolower is undefined for negative values, which a plain char can
  // hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

std::string ReadRange(std::ifstream& in, uint64_t from, size_t count) {
  std::string out(count, '\0');
  // A short read leaves the stream failed, and without this the seek for a later range would fail
  // too.
  in.clear();
  in.seekg(static_cast<std::streamoff>(from));
  in.read(out.data(), static_cast<std::streamsize>(count));
  // Cuts the buffer to what was really read: a 10 KB file yields 10 KB for a 64 KB request.
  out.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float lengthSeconds, int channels,
                                             int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(name);
  clip->length_ = std::max(0.0f, lengthSeconds);
  clip->channels_ = std::max(1, channels);
  clip->frequency_ = std::max(1, frequency);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext != ".wav" && ext != ".ogg") {
    Log::Error("AudioClip: '" + path + "' is not a .wav or .ogg file");
    return nullptr;
  }
  std::error_code ec;
  const uint64_t size = fs::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    Log::Error("AudioClip: cannot open '" + path + "'");
    return nullptr;
  }
  const std::string head = ReadRange(in, 0, kProbeBytes);

  auto clip = std::make_shared<AudioClip>();
  clip->filePath_ = path;
  clip->SetName(fs::path(path).stem().string());
  bool lengthKnown = false;
  if (ext == ".wav") {
    std::string why;
    // The full file size goes along because the head may hold only the first 64 KB.
    auto info = detail::ReadWavInfo(head, size, why);
    if (!info) {
      Log::Error("AudioClip: '" + path + "' is not a readable WAV file (" + why + ")");
      return nullptr;
    }
    clip->length_ = info->lengthSeconds;
    clip->channels_ = info->channels;
    clip->frequency_ = info->frequency;
    lengthKnown = true;
  } else {
    // For a 100 KB file the tail starts at 36 KB. A file of 64 KB or less is read from 0 again, so
    // head and tail are the same bytes.
    const uint64_t tailFrom = size > kProbeBytes ? size - kProbeBytes : 0;
    auto info = detail::ReadOggInfo(head, ReadRange(in, tailFrom, kProbeBytes));
    if (info) {
      clip->length_ = info->lengthSeconds;
      clip->channels_ = info->channels;
      clip->frequency_ = info->frequency;
      lengthKnown = true;
    } else {
      clip->length_ = 1.0f;  // a harmless guess; the decoder corrects it when a device is open
    }
  }

  // Decode now rather than on the first play, so a tap never waits for it.
  if (detail::MixerIsOpen()) {
    float decoded = 0;
    std::string why;
    clip->chunk_ = detail::MixerLoad(path, &decoded, why);
    if (!clip->chunk_) {
      // Remembered so that mixerChunk doesn't try, and warn, again on each call.
      clip->chunkFailed_ = true;
      Log::Warning("AudioClip: cannot decode '" + path + "' (" + why + "); it will play silently");
    } else if (!lengthKnown && decoded > 0) {
      // Replaces only the guessed length; one read from the file's headers stays.
      clip->length_ = decoded;
    }
  }
  return clip;
}

detail::MixerChunk* AudioClip::mixerChunk() {
  if (chunk_ && !detail::MixerChunkValid(chunk_.get())) chunk_.reset();  // the device was closed since
  // Clips made by Create have no file path, so they never get a chunk.
  if (!chunk_ && !chunkFailed_ && !filePath_.empty() && detail::MixerIsOpen()) {
    std::string why;
    chunk_ = detail::MixerLoad(filePath_, nullptr, why);
    if (!chunk_) {
      chunkFailed_ = true;
      Log::Warning("AudioClip: cannot decode '" + filePath_ + "' (" + why + "); it will play silently");
    }
  }
  return chunk_.get();
}

std::shared_ptr<AudioClip> LoadAudioClipAsset(const std::string& key) {
  const std::string root = Paths::contentDir();
  // An absolute key is refused because joining it to the root below would drop the root
  // altogether.
  if (fs::path(key).is_absolute() || !FileUtil::IsInside(root, key)) {
    Log::Error("AudioClip: refusing '" + key + "' (outside the content folder)");
    return nullptr;
  }
  const std::string path = (fs::path(root) / key).string();
  if (!FileUtil::Exists(path)) {
    Log::Error("AudioClip: '" + key + "' not found in " + root);
    return nullptr;
  }
  auto clip = AudioClip::LoadFile(path);
  if (clip) clip->SetKey(key);
  return clip;
}

}  // namespace engine
