#pragma once
// The thin layer over SDL2_mixer. Everything above it works in clips and
// voices; only Mixer.cpp includes the mixer. With no device open every call is
// a cheap no-op, which is the silent backend.
#include <memory>
#include <string>

namespace engine::detail {

// A decoded sound owned by the mixer (a Mix_Chunk inside).
struct MixerChunk;

// Opens the default device. False (device left closed) on failure, with `why`.
bool MixerOpen(std::string& why);
// Frees every chunk and closes the device.
void MixerClose();
bool MixerIsOpen();

// Decodes a WAV or OGG file; null when the mixer is closed or decoding fails.
// `lengthSeconds` gets the decoded length.
std::shared_ptr<MixerChunk> MixerLoad(const std::string& path, float* lengthSeconds, std::string& why);

// False once the device that decoded it has been closed.
bool MixerChunkValid(const MixerChunk* chunk);

// A channel number, or -1 when nothing could be started.
int MixerPlay(MixerChunk* chunk, bool loop, float volume);
// The calls below do nothing unless `channel` is still playing `chunk`
// (channels are reused once a sound ends).
bool MixerIsPlaying(int channel, MixerChunk* chunk);
void MixerHalt(int channel, MixerChunk* chunk);
void MixerPause(int channel, MixerChunk* chunk);
void MixerResume(int channel, MixerChunk* chunk);
void MixerSetVolume(int channel, MixerChunk* chunk, float volume);

}  // namespace engine::detail
