/*
 * Works out channels, sample rate and length from raw file bytes without decoding any sound. The
 * WAV reader walks the chunks until it has the format and the data size, and divides that size by
 * the byte rate. The Ogg reader takes the format from the first page and the length from the
 * sample position on the last one. Both give nullopt when a needed part is absent from the bytes
 * they were given.
 */
#include "engine/audio/detail/ClipInfo.h"

#include <cstring>

namespace engine::detail {

namespace {

// Reads little-endian bytes whatever the host's order. There is no bounds check in these readers,
// so callers must first make sure the bytes exist.
uint32_t U16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8);
}
uint32_t U32(const std::string& s, size_t at) {
  return U16(s, at) | (U16(s, at + 2) << 16);
}
uint64_t U64(const std::string& s, size_t at) { return U32(s, at) | (static_cast<uint64_t>(U32(s, at + 4)) << 32); }
// Checks the range before comparing, so a tag that would run past the end is simply not found.
bool Tag(const std::string& s, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return at + n <= s.size() && s.compare(at, n, tag) == 0;
}

}  // namespace

std::optional<ClipInfo> ReadWavInfo(const std::string& head, uint64_t fileSize, std::string& why) {
  if (!Tag(head, 0, "RIFF") || !Tag(head, 8, "WAVE")) {
    why = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  ClipInfo info;
  uint32_t byteRate = 0, blockAlign = 0, bits = 0;
  bool haveFmt = false;
  size_t at = 12;
  while (at + 8 <= head.size()) {
    const uint32_t size = U32(head, at + 4);
    const size_t body = at + 8;
    if (Tag(head, at, "fmt ")) {
      // A format body cut off by the end of the head ends the walk, and the caller gets "no format
      // chunk".
      if (size < 16 || body + 16 > head.size()) break;
      info.channels = static_cast<int>(U16(head, body + 2));
      info.frequency = static_cast<int>(U32(head, body + 4));
      byteRate = U32(head, body + 8);
      blockAlign = U16(head, body + 12);
      bits = U16(head, body + 14);
      haveFmt = true;
    } else if (Tag(head, at, "data")) {
      if (!haveFmt) break;
      // A missing byte rate is rebuilt from the frame size: 44100 Hz with a block of 4 bytes gives
      // 176400 bytes per second.
      if (byteRate == 0) byteRate = static_cast<uint32_t>(info.frequency) * (blockAlign ? blockAlign : info.channels * bits / 8);
      if (info.channels <= 0 || info.frequency <= 0 || byteRate == 0) {
        why = "bad format chunk";
        return std::nullopt;
      }
      // Streamed writers leave the size unknown (0 or all ones): take the rest of the file.
      uint64_t dataSize = size;
      // Only the data chunk's header must lie inside the head; its size is checked against the
      // whole file, so a truncated file gets the length it can really play.
      const uint64_t rest = fileSize > body ? fileSize - body : 0;
      if (size == 0 || size == 0xffffffffu || dataSize > rest) dataSize = rest;
      info.lengthSeconds = static_cast<float>(static_cast<double>(dataSize) / byteRate);
      return info;
    }
    // A chunk of 5 bytes is followed by one pad byte, so the next header starts 6 bytes after the
    // body.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  why = haveFmt ? "no data chunk near the start" : "no format chunk";
  return std::nullopt;
}

std::optional<ClipInfo> ReadOggInfo(const std::string& head, const std::string& tail) {
  if (!Tag(head, 0, "OggS") || head.size() < 28) return std::nullopt;
  const uint32_t serial = U32(head, 14);
  // An Ogg page header has 27 bytes, the last of which counts the segment table entries that
  // follow; with one entry the packet starts at byte 28.
  const size_t packet = 27 + static_cast<uint8_t>(head[26]);
  ClipInfo info;
  uint64_t preSkip = 0;
  double granuleRate = 0;
  if (packet + 16 <= head.size() && head[packet] == 1 && Tag(head, packet + 1, "vorbis")) {
    info.channels = static_cast<uint8_t>(head[packet + 11]);
    info.frequency = static_cast<int>(U32(head, packet + 12));
    granuleRate = info.frequency;
  } else if (packet + 16 <= head.size() && Tag(head, packet, "OpusHead")) {
    info.channels = static_cast<uint8_t>(head[packet + 9]);
    preSkip = U16(head, packet + 10);
    info.frequency = 48000;  // Opus always decodes at 48 kHz
    granuleRate = 48000;
  } else {
    return std::nullopt;
  }
  if (info.channels <= 0 || granuleRate <= 0) return std::nullopt;
  // The last page of our stream carries the total sample count.
  for (size_t at = tail.size() >= 27 ? tail.size() - 27 : std::string::npos; at != std::string::npos; --at) {
    // The scan runs backwards, so the first match is the last page. Version and serial are
    // compared because "OggS" can also turn up inside packet data or belong to another stream.
    if (Tag(tail, at, "OggS") && tail[at + 4] == 0 && U32(tail, at + 14) == serial) {
      const uint64_t granule = U64(tail, at + 6);
      // All ones means that no packet ends on this page, so the search goes on to an earlier one.
      if (granule != ~0ull) {
        // Opus counts its pre-skip samples in the position: 96312 with a pre-skip of 312 gives
        // 96000 / 48000 = 2 s. A position below the pre-skip gives 0 instead of wrapping.
        info.lengthSeconds = static_cast<float>(static_cast<double>(granule > preSkip ? granule - preSkip : 0) / granuleRate);
        return info;
      }
    }
    if (at == 0) break;
  }
  return std::nullopt;
}

}  // namespace engine::detail
