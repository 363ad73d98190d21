#pragma once
// Plays clips from a scene object. One main clip (Play / Stop / Pause, with
// loop and time) plus any number of overlapping one-shots.
//
// Playback time is tracked by the engine in both backends: a non-looping clip
// stops by itself after length / |pitch| seconds of unscaled time (sounds do
// not slow down with Time::timeScale), so isPlaying() is right headless too.
// Fields: "clip", "volume", "pitch", "loop", "mute", "playOnAwake".
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the one that was playing.
  void SetClip(std::shared_ptr<AudioClip> c);
  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // clamped to -3..3
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Starts the clip from the beginning (restarts it when already playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `c` once over whatever else this source plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (a listener pause does not count as
  // stopping; Pause() does).
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const;
  void SetTime(float seconds);

  void SerializeFields(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine internals: advance every source by one frame (the Update hook),
  // and follow the listener's volume and pause.
  static void UpdateAll(float unscaledDt);
  static void ApplyListenerPause(bool paused);
  // The device closed: keep timing every voice silently.
  static void ForgetMixerChannels();

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    bool loop = false;
    int startFrame = 0;
    int channel = -1;  // mixer channel, -1 when silent
  };
  void Start(Voice& v, const std::shared_ptr<AudioClip>& c, float volumeScale, bool loop, bool oneShot);
  void EndMain();
  void Halt(Voice& v);
  // False once a voice has played to its end.
  bool Advance(Voice& v, float dt);
  float Loudness(const Voice& v) const;
  bool CanPlay(const char* what, const std::shared_ptr<AudioClip>& c);
  void PlayMain();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;

  bool hasMain_ = false;
  bool paused_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
