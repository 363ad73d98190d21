/*
 * Plays clips as voices, each timed here and, when a device is open, also sounding on a mixer
 * channel. Play and PlayOneShot go through Start, which fills a Voice and records it; UpdateAll
 * then advances the voices once per frame and drops the finished ones. A voice with channel -1 is
 * timed from the frame delta alone, while one with a channel ends when the mixer says so. A
 * source's own pause and the listener's pause are separate flags, and a voice runs only when
 * neither is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

// Every live source, so one hook can advance them all.
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> s;
  return s;
}

// Float steps of 1/60 s add up to a hair under the clip length.
constexpr double kEndSlack = 1e-6;

// std::clamp passes NaN through, so it is caught first: a NaN volume becomes silence and a NaN
// pitch becomes normal speed.
float ClampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
float ClampPitch(float p) { return std::isnan(p) ? 1.0f : std::clamp(p, -3.0f, 3.0f); }

}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() {
  // Halts the channels while the voices still hold their clips; the entry in Sources() must go
  // too, or the next UpdateAll would follow a dangling pointer.
  Stop();
  std::erase(Sources(), this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  // Must run before the swap when a new clip arrives, so the old main voice is halted; one-shots
  // keep their own clips and play on.
  EndMain();
  clip_ = std::move(c);
}

void AudioSource::SetVolume(float v) { volume_ = ClampVolume(v); }
void AudioSource::SetPitch(float p) { pitch_ = ClampPitch(p); }

bool AudioSource::CanPlay(const char* what, const std::shared_ptr<AudioClip>& c) {
  if (!c) {
    Log::Warning(std::string("AudioSource on '") + GetName() + "': " + what + " without a clip");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string("AudioSource on '") + GetName() + "': " + what + " on a disabled audio source");
    return false;
  }
  return true;
}

float AudioSource::Loudness(const Voice& v) const {
  return mute_ ? 0.0f : volume_ * v.volumeScale * AudioListener::volume();
}

void AudioSource::Start(Voice& v, const std::shared_ptr<AudioClip>& c, float volumeScale, bool loop, bool oneShot) {
  v = Voice{};
  v.clip = c;
  v.volumeScale = volumeScale;
  v.loop = loop;
  v.startFrame = Time::frameCount();
  // The voice stays at channel -1 when no device is open, the clip has no decoded sound or the
  // mixer has no free channel; Advance then times it silently.
  if (detail::MixerIsOpen()) {
    if (auto* chunk = c->mixerChunk()) {
      v.channel = detail::MixerPlay(chunk, loop, Loudness(v));
      // A voice started during a pause gets its channel but is held at once, so it begins to sound
      // on resume.
      if (paused_ || AudioListener::pause()) detail::MixerPause(v.channel, chunk);
    }
  }
  // The recorded volume leaves out mute and the master volume: volume 0.5 with scale 0.5 is logged
  // as 0.25 even on a muted source.
  Audio::Record({c->name(), volume_ * volumeScale, oneShot, loop, v.startFrame});
}

void AudioSource::Halt(Voice& v) {
  if (v.channel >= 0 && v.clip) detail::MixerHalt(v.channel, v.clip->mixerChunk());
  v.channel = -1;
}

void AudioSource::PlayMain() {
  // Clears the pause first, otherwise Start would hold the new voice at once. This also resumes
  // one-shots that were paused with the source.
  if (paused_) UnPause();
  EndMain();
  Start(main_, clip_, 1.0f, loop_, false);
  hasMain_ = true;
}

void AudioSource::Play() {
  if (CanPlay("Play", clip_)) PlayMain();
}

void AudioSource::EndMain() {
  if (hasMain_) Halt(main_);
  hasMain_ = false;
  main_ = Voice{};
}

void AudioSource::Stop() {
  EndMain();
  for (auto& v : oneShots_) Halt(v);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  if (hasMain_ && main_.channel >= 0) detail::MixerPause(main_.channel, main_.clip->mixerChunk());
  for (auto& v : oneShots_)
    if (v.channel >= 0) detail::MixerPause(v.channel, v.clip->mixerChunk());
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // The source's own flag is already cleared here, so ApplyListenerPause(false) will include this
  // source when the listener resumes.
  if (AudioListener::pause()) return;  // resumes with the listener
  if (hasMain_ && main_.channel >= 0) detail::MixerResume(main_.channel, main_.clip->mixerChunk());
  for (auto& v : oneShots_)
    if (v.channel >= 0) detail::MixerResume(v.channel, v.clip->mixerChunk());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!CanPlay("PlayOneShot", c)) return;
  Voice v;
  // The scale has no upper limit here, so 2.0 can make up for a source volume of 0.5; the mixer
  // clamps the final product to 0..1.
  Start(v, c, std::max(0.0f, volumeScale), false, true);
  oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const { return !paused_ && (hasMain_ || !oneShots_.empty()); }

float AudioSource::time() const { return hasMain_ ? static_cast<float>(main_.position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  // For a silent voice the new position also moves the moment it ends; a voice on a channel still
  // ends when the mixer finishes it.
  if (!hasMain_ || !main_.clip) return;
  // The mixer cannot seek a decoded sound; only the tracked time moves.
  main_.position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_.clip->length()));
}

bool AudioSource::Advance(Voice& v, float dt) {
  if (v.startFrame == Time::frameCount()) return true;  // this frame's time passed before it started
  if (v.channel >= 0) {
    // The device plays at normal speed and knows best when it has finished.
    v.position += dt;
    const double len = v.clip->length();
    // The length check keeps fmod from dividing by zero, which would turn the position into NaN.
    if (v.loop && len > 0) v.position = std::fmod(v.position, len);
    return v.loop || detail::MixerIsPlaying(v.channel, v.clip->mixerChunk());
  }
  // Only the size of the pitch counts: at pitch -2 a 0.5 s frame moves the position 1.0 s forward.
  // At pitch 0 the position stands still, so a clip with any real length does not end.
  v.position += static_cast<double>(dt) * std::fabs(pitch_);
  const double len = v.clip->length();
  if (v.position + kEndSlack < len) return true;
  if (!v.loop) return false;
  // Keeps the overshoot so loops do not drift: a 2 s clip at 2.3 s goes on from about 0.3 s.
  // Adding the slack makes a position a hair under the length wrap to the start as well.
  v.position = len > 0 ? std::fmod(v.position + kEndSlack, len) : 0.0;
  return true;
}

void AudioSource::UpdateAll(float unscaledDt) {
  // Returning here freezes the positions of silent voices too, so they stay in step with the held
  // channels.
  if (AudioListener::pause()) return;
  for (AudioSource* s : Sources()) {
    if (s->paused_) continue;
    if (s->hasMain_) {
      // A channel's loop count is fixed when it starts, so a later SetLoop reaches only voices
      // timed without the mixer.
      if (s->main_.channel < 0) s->main_.loop = s->loop_;  // loop can change while playing
      if (!s->Advance(s->main_, unscaledDt)) s->EndMain();
    }
    // Finished one-shots are halted and removed in the same pass; the mixer call does nothing if
    // the channel has moved on to another sound.
    std::erase_if(s->oneShots_, [&](Voice& v) {
      if (s->Advance(v, unscaledDt)) return false;
      s->Halt(v);
      return true;
    });
    if (!detail::MixerIsOpen()) continue;
    // Volume, mute and the master volume may change at any time.
    if (s->hasMain_) detail::MixerSetVolume(s->main_.channel, s->main_.clip->mixerChunk(), s->Loudness(s->main_));
    for (auto& v : s->oneShots_) detail::MixerSetVolume(v.channel, v.clip->mixerChunk(), s->Loudness(v));
  }
}

void AudioSource::ApplyListenerPause(bool paused) {
  for (AudioSource* s : Sources()) {
    // Skipping these on resume matters most: lifting the listener's pause must not start a source
    // that was paused by itself.
    if (s->paused_) continue;  // stays paused on its own
    auto apply = [paused](Voice& v) {
      if (v.channel < 0) return;
      if (paused) detail::MixerPause(v.channel, v.clip->mixerChunk());
      else detail::MixerResume(v.channel, v.clip->mixerChunk());
    };
    if (s->hasMain_) apply(s->main_);
    for (auto& v : s->oneShots_) apply(v);
  }
}

void AudioSource::ForgetMixerChannels() {
  for (AudioSource* s : Sources()) {
    // Only the channel numbers are dropped. Positions stay, so Advance carries on from the same
    // place with the frame delta.
    s->main_.channel = -1;
    for (auto& v : s->oneShots_) v.channel = -1;
  }
}

void AudioSource::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f.asset("clip", clip_);
  f("volume", volume_);
  f("pitch", pitch_);
  f("loop", loop_);
  f("mute", mute_);
  f("playOnAwake", playOnAwake_);
  // Loading writes straight into the fields and bypasses the setters, so their limits are applied
  // here.
  if (f.reading()) {
    volume_ = ClampVolume(volume_);
    pitch_ = ClampPitch(pitch_);
  }
}

void AudioSource::OnEnable() {
  // Checks the clip itself instead of calling Play, so a source without one stays quiet and logs
  // no warning.
  if (playOnAwake_ && clip_) PlayMain();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
