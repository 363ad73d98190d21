#pragma once
// Length and format of a sound file read from its headers alone, so the
// silent backend knows how long a clip plays without decoding it.
#include <cstdint>
#include <optional>
#include <string>

namespace engine::detail {

struct ClipInfo {
  float lengthSeconds = 0;
  int channels = 0;
  int frequency = 0;
};

// `head` is the start of the file (a few KB are enough), `fileSize` its full
// size (used when the data size in the header is unknown). On failure, `why`.
std::optional<ClipInfo> ReadWavInfo(const std::string& head, uint64_t fileSize, std::string& why);
// Ogg Vorbis or Opus: the format from the first page in `head`, the length
// from the last page's granule position in `tail` (the last few KB).
std::optional<ClipInfo> ReadOggInfo(const std::string& head, const std::string& tail);

}  // namespace engine::detail
