/*
 * Mutes or unmutes one music layer from two switches, its own and the master's; the layer is heard
 * only when both are on. Taps and SetMusicState each change one switch and leave the other as it
 * was.
 */
#include "props/music/IOMusicButton.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOMusicButton::Init() {
  IObject::Init();
  onReleaseFilter.Reset();
  isStatic = true;
  if (engine::AudioSource* player = audioSource.get()) player->SetMute(!isMusicOn || !globalMusicState);
  ShowState();
}

void IOMusicButton::ShowState() {
  if (engine::Animator* a = animator.get()) a->Play(isMusicOn ? "anim1" : "anim0");
}

bool IOMusicButton::OnTap(engine::Vector2, int) {
  isMusicOn = !isMusicOn;
  if (engine::AudioSource* player = audioSource.get()) {
    if (!isMusicOn) player->SetMute(true);
    else if (globalMusicState) player->SetMute(false);
  }
  ShowState();
  // Raised last, so listeners that ask IsMusicOn see the new state.
  onTapAction.Invoke();
  return true;
}

// isMusicOn is left untouched, so turning the master back on brings back just the layers whose own
// switch is on.
void IOMusicButton::SetMusicState(bool state) {
  if (engine::AudioSource* player = audioSource.get()) {
    if (!state || !isMusicOn) player->SetMute(true);
    else player->SetMute(false);
  }
  globalMusicState = state;
}

void IOMusicButton::SetVolume(float volume) {
  if (engine::AudioSource* player = audioSource.get()) player->SetVolume(volume);
}

void IOMusicButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("animator", animator);
  f.ref("audioSource", audioSource);
  f("isMusicOn", isMusicOn);
}

}  // namespace Game::Props
