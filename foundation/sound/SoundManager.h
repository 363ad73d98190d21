#pragma once
// Sound effects by id and the current scene's music. Lives on the persistent
// game manager object. Effects share one player, so a new effect cuts the
// previous one off; clips are cached per scene (each room's root calls Init).
// While an ad shows, everything is muted.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game::inline Foundation {

class SoundDataScriptable;

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)
 public:
  // The shared effects player.
  engine::Ref<engine::AudioSource> audioPlayer;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> soundsDictionary;
  std::shared_ptr<SoundDataScriptable> soundDataScriptable;
  // When set, effects are not played.
  bool audioDisabled = false;
  // The current scene's music, registered by the scene.
  engine::Ref<engine::AudioSource> sceneAudioPlayer;
  float defaultSceneAudioVolume = 1.0f;
  std::shared_ptr<engine::AudioClip> defaultSceneAudioClip;

  // Clears the clip cache (each room calls this when it is created).
  void Init();
  void SetSceneAudioPlayer(engine::AudioSource* audioSource);
  // None for an empty id or a sound the table lacks (looked up again next time).
  std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& id);
  // An empty id, a missing clip or audioDisabled plays nothing.
  void PlayOneShot(const std::string& id, float volume = 1.0f);
  void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f);
  // Cross-fades the scene music to newClip (fadeSpeed seconds out, then in).
  void ChangeBgAudio(const std::shared_ptr<engine::AudioClip>& newClip, float fadeSpeed);
  void ResetSceneAudioToDefault(float fadeSpeed);
  // Enables or disables the effects player.
  void ToggleAudioSource(bool value);

  // Ids played since the last Init, oldest first (headless runs and tests
  // have no audible output to check).
  const std::vector<std::string>& played() const { return played_; }

  // The first live sound manager (the game manager's), or null.
  static SoundManager* Instance();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void CrossFade(const std::shared_ptr<engine::AudioClip>& clip, float fadeSpeed);
  std::vector<std::string> played_;
  engine::TweenPtr fade_;
  int adShowListener_ = 0;
  int adCloseListener_ = 0;
};

}  // namespace Game::Foundation