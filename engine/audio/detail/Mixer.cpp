/*
 * Wraps SDL_mixer behind one open flag and a list of weak references to the loaded chunks.
 * MixerOpen has to succeed before MixerLoad or MixerPlay do anything. Later calls name both a
 * channel and a chunk, and Owns checks that the pair still belongs together before SDL is touched.
 * Closing frees the sounds but leaves the MixerChunk objects to their holders.
 */
#include "engine/audio/detail/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace engine::detail {

namespace {
bool g_open = false;
// Every live chunk, so closing the device can free them while clips that
// still point at them stay valid (they just go quiet).
std::vector<std::weak_ptr<MixerChunk>> g_chunks;
}  // namespace

struct MixerChunk {
  Mix_Chunk* chunk = nullptr;
  ~MixerChunk() {
    // Once the device is closed there is nothing left to free, since MixerClose has already
    // released the sound and cleared the pointer.
    if (chunk && g_open) Mix_FreeChunk(chunk);  // also halts channels playing it
  }
};

bool MixerOpen(std::string& why) {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; a missing OGG one shows up at load
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    // Undoes the earlier steps in reverse, so a failed open can be tried again from the start.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Many short effects overlap in busy scenes; the default 8 is too few.
  Mix_AllocateChannels(32);
  g_open = true;
  return true;
}

void MixerClose() {
  if (!g_open) return;
  // Channels stop first, then the chunks are freed while the device is still open; the open flag
  // falls last.
  Mix_HaltChannel(-1);
  for (auto& w : g_chunks)
    if (auto c = w.lock()) {
      Mix_FreeChunk(c->chunk);
      // Clips may still hold this object; the null pointer makes their later calls do nothing and
      // prevents a second free.
      c->chunk = nullptr;
    }
  g_chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool MixerIsOpen() { return g_open; }

std::shared_ptr<MixerChunk> MixerLoad(const std::string& path, float* lengthSeconds, std::string& why) {
  if (!g_open) return nullptr;
  Mix_Chunk* raw = Mix_LoadWAV(path.c_str());
  if (!raw) {
    why = Mix_GetError();
    return nullptr;
  }
  auto c = std::make_shared<MixerChunk>();
  c->chunk = raw;
  // Dropping expired entries on each load keeps the list from growing as clips come and go.
  std::erase_if(g_chunks, [](const std::weak_ptr<MixerChunk>& w) { return w.expired(); });
  g_chunks.push_back(c);
  if (lengthSeconds) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The loaded sound is already converted to the device's format, so the length uses that
    // format, not the file's: 352800 bytes at 44100 Hz, stereo, 16 bit is 352800 / (4 * 44100) = 2
    // s.
    Mix_QuerySpec(&freq, &format, &channels);
    const int bytesPerFrame = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    *lengthSeconds = (freq > 0 && bytesPerFrame > 0) ? static_cast<float>(raw->alen) / (bytesPerFrame * freq) : 0.0f;
  }
  return c;
}

bool MixerChunkValid(const MixerChunk* chunk) { return g_open && chunk && chunk->chunk; }

namespace {
bool Owns(int channel, MixerChunk* chunk) {
  // A finished channel still remembers its last chunk, so the chunk match alone is not enough; it
  // must also be playing.
  return g_open && channel >= 0 && chunk && chunk->chunk && Mix_GetChunk(channel) == chunk->chunk &&
         Mix_Playing(channel);
}
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

int MixerPlay(MixerChunk* chunk, bool loop, float volume) {
  if (!g_open || !chunk || !chunk->chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk->chunk, loop ? -1 : 0);
  // The channel is known only after the start, and it keeps the volume of its previous sound until
  // this call.
  if (ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
  return ch;
}

bool MixerIsPlaying(int channel, MixerChunk* chunk) { return Owns(channel, chunk); }

void MixerHalt(int channel, MixerChunk* chunk) {
  if (Owns(channel, chunk)) Mix_HaltChannel(channel);
}

void MixerPause(int channel, MixerChunk* chunk) {
  if (Owns(channel, chunk)) Mix_Pause(channel);
}

void MixerResume(int channel, MixerChunk* chunk) {
  if (Owns(channel, chunk)) Mix_Resume(channel);
}

void MixerSetVolume(int channel, MixerChunk* chunk, float volume) {
  if (Owns(channel, chunk)) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace engine::detail
