/*
 * Plays effects on one shared player and fades the music on a second source that the scene hands
 * in. An effect id is looked up in soundsDictionary first and loaded through the sound table on a
 * miss. ChangeBgAudio notes the clip it replaces and ResetSceneAudioToDefault goes back to it,
 * both through CrossFade, so SetSceneAudioPlayer has to come first: without a source they do
 * nothing. While the component is enabled, ad events mute and restore the global listener volume.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/sound/SoundDataScriptable.h"
#include "foundation/sound/SoundLoading.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "services/ads/AdsHandler.h"

namespace Game::inline Foundation {

namespace {
engine::Ref<SoundManager> g_instance;
}

SoundManager* SoundManager::Instance() { return g_instance.get(); }

void SoundManager::Awake() {
  // A second manager leaves the first one registered and is not destroyed; it still finds its own
  // audioPlayer.
  if (!g_instance) g_instance = this;
  if (!audioPlayer) audioPlayer = GetComponent<engine::AudioSource>();
}

void SoundManager::OnEnable() {
  adShowListener_ = AdsHandler::AdShowEvent.AddListener([] { engine::AudioListener::SetVolume(0.0f); });
  // Closing an ad goes back to the saved setting, not to the volume heard before the ad. The
  // setting is an integer: 0 stays silent and an unset key gives 1.
  adCloseListener_ = AdsHandler::AdCloseEvent.AddListener(
      [] { engine::AudioListener::SetVolume(static_cast<float>(engine::PlayerPrefs::GetInt("Global_volume", 1))); });
}

void SoundManager::OnDisable() {
  AdsHandler::AdShowEvent.RemoveListener(adShowListener_);
  AdsHandler::AdCloseEvent.RemoveListener(adCloseListener_);
  adShowListener_ = adCloseListener_ = 0;
}

void SoundManager::OnDestroy() {
  // The sequence is linked to the music source, not to this component, so it has to be stopped
  // here.
  if (fade_) fade_->Kill();
  if (g_instance.get() == this) g_instance = nullptr;
}

void SoundManager::Init() {
  soundsDictionary.clear();
  played_.clear();
}

void SoundManager::SetSceneAudioPlayer(engine::AudioSource* audioSource) {
  // A new room's music has no changed-from clip yet; another room's would
  // bring that room's music in here.
  if (audioSource != sceneAudioPlayer.get()) defaultSceneAudioClip = nullptr;
  sceneAudioPlayer = audioSource;
  // Later fades return to this level: a source at 0.6 here goes 0.6, 0, 0.6. Volume changes made
  // to the source afterwards are not picked up.
  if (audioSource) defaultSceneAudioVolume = audioSource->volume();
}

std::shared_ptr<engine::AudioClip> SoundManager::GetAudioClip(const std::string& id) {
  if (id.empty()) return nullptr;
  if (auto it = soundsDictionary.find(id); it != soundsDictionary.end()) return it->second;
  const std::string path = soundDataScriptable ? soundDataScriptable->GetSoundPath(id) : std::string();
  auto clip = LoadClipByPath(path);
  if (clip) soundsDictionary[id] = clip;
  return clip;
}

void SoundManager::PlayOneShot(const std::string& id, float volume) {
  if (id.empty() || audioDisabled) return;
  auto clip = GetAudioClip(id);
  if (!clip) return;
  // Recorded before the player is looked at, so an id counts as played even when the player is
  // missing or switched off.
  played_.push_back(id);
  // The volume is set on the player itself and the clip then plays with 1, so it is not applied
  // twice. It stays on the player for later effects.
  if (engine::AudioSource* player = audioPlayer.get()) player->SetVolume(volume);
  PlayOneShot(clip, 1.0f);
}

void SoundManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (!clip || audioDisabled) return;
  engine::AudioSource* player = audioPlayer.get();
  // A switched-off player is silence, as a missing one is.
  if (!player || !player->isActiveAndEnabled()) return;
  player->Stop();
  player->PlayOneShot(clip, volume);
}

void SoundManager::CrossFade(const std::shared_ptr<engine::AudioClip>& clip, float fadeSpeed) {
  engine::AudioSource* source = sceneAudioPlayer.get();
  if (!source) return;
  // A fade still running finishes at once (its clip change included) so the
  // new one starts from a settled source.
  if (fade_ && fade_->IsActive()) {
    fade_->Complete(/*withCallbacks=*/true);
    fade_->Kill();
  }
  const float back = defaultSceneAudioVolume;
  // The callback runs later, when the source may be gone, so it holds a Ref and asks it again.
  engine::Ref<engine::AudioSource> ref(source);
  // Each half takes fadeSpeed seconds, so 0.5 makes a change of one second in all. The clip is
  // swapped between the halves, at volume 0.
  auto out = engine::DOVolume(source, 0.0f, fadeSpeed)->SetEase(engine::Ease::InQuad);
  auto in = engine::DOVolume(source, back, fadeSpeed)->SetEase(engine::Ease::OutCubic);
  auto seq = engine::Tweens::Sequence();
  seq->Append(out)->AppendCallback([ref, clip] {
    if (engine::AudioSource* s = ref.get()) {
      s->SetClip(clip);
      s->Play();
    }
  });
  seq->Append(in);
  seq->SetLink(source);
  fade_ = seq;
}

void SoundManager::ChangeBgAudio(const std::shared_ptr<engine::AudioClip>& newClip, float fadeSpeed) {
  engine::AudioSource* source = sceneAudioPlayer.get();
  if (!source) return;
  // Read before the fade swaps the clip. After two finished changes, A to B to C, the clip to go
  // back to is B.
  defaultSceneAudioClip = source->clip();
  CrossFade(newClip, fadeSpeed);
}

void SoundManager::ResetSceneAudioToDefault(float fadeSpeed) {
  // With no recorded default (the music was never changed) the room keeps
  // what it plays; fading to no clip would silence it.
  if (!sceneAudioPlayer || !defaultSceneAudioClip) return;
  CrossFade(defaultSceneAudioClip, fadeSpeed);
}

void SoundManager::ToggleAudioSource(bool value) {
  if (engine::AudioSource* player = audioPlayer.get()) player->SetEnabled(value);
}

void SoundManager::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("audioPlayer", audioPlayer);
  f.asset("soundDataScriptable", soundDataScriptable);
  f("audioDisabled", audioDisabled);
}

}  // namespace Game::Foundation
