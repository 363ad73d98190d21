/*
 * Ties sounds and effects to a hoverable tool. The two select actions do their work through
 * listeners that Init adds to the tool's select and release signals, so their hover callbacks do
 * nothing. The sound hover action works the other way round: Init loads its clips, OnEnter starts
 * a sound and OnExit stops the looping player.
 */
#include "hospital/OnSelectActions.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterHand.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "hospital/IOHover.h"

namespace Game::inline Hospital {

namespace {
// The room's own sound manager comes first; the shared instance stands in when there is no room or
// the room has none.
SoundManager* Sounds(Core::InteractiveSystem* room) {
  SoundManager* s = room ? room->Audio() : nullptr;
  return s ? s : SoundManager::Instance();
}
}  // namespace

// A null parent gives false, so a tool released onto nothing counts as not in a hand.
bool IsCharacterHand(const Core::IEntity* parent) { return dynamic_cast<const CharacterHand*>(parent) != nullptr; }

// --- OnSelectSoundAction ----------------------------------------------------------------

void OnSelectSoundAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  if (hoverObject) {
    // The listeners hold a Ref and not a bare `this`, and look it up on every signal, so a signal
    // that outlives the action finds null and does nothing.
    engine::Ref<OnSelectSoundAction> self(this);
    hoverObject->OnAfterEntitySelect.AddListener([self] {
      if (auto* a = self.get(); a && a->audioSource) a->audioSource->Play();
    });
    hoverObject->OnAfterEntityReleased.AddListener([self](Core::IEntity* parent) {
      if (auto* a = self.get()) a->OnReleasedOn(parent);
    });
  }
  // Silences a source that is already playing at start. Null is not a hand, so this stops it even
  // with playOnCharacterHand set.
  OnReleasedOn(nullptr);
}

void OnSelectSoundAction::OnReleasedOn(Core::IEntity* parent) {
  // With the flag set, a release into a hand leaves the sound running; any other release stops it.
  if (playOnCharacterHand && IsCharacterHand(parent)) return;
  if (engine::AudioSource* s = audioSource.get()) s->Stop();
}

void OnSelectSoundAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("audioSource", audioSource);
  f("playOnCharacterHand", playOnCharacterHand);
}

// --- OnSelectVfxAction ------------------------------------------------------------------

void OnSelectVfxAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  // Unlike the sound action, nothing is stopped here, so an effect already playing at start is
  // left as it is.
  HoverAction::Init(system, hoverObject);
  if (hoverObject) {
    engine::Ref<OnSelectVfxAction> self(this);
    hoverObject->OnAfterEntitySelect.AddListener([self] {
      if (auto* a = self.get(); a && a->vfxEffect) a->vfxEffect->Play();
    });
    hoverObject->OnAfterEntityReleased.AddListener([self](Core::IEntity* parent) {
      if (auto* a = self.get()) a->OnReleasedOn(parent);
    });
  }
}

void OnSelectVfxAction::OnReleasedOn(Core::IEntity* parent) {
  if (playOnCharacterHand && IsCharacterHand(parent)) return;
  if (engine::ParticleSystem* fx = vfxEffect.get()) fx->Stop();
}

void OnSelectVfxAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("vfxEffect", vfxEffect);
  f("playOnCharacterHand", playOnCharacterHand);
}

// --- SoundHoverAction -------------------------------------------------------------------

void SoundHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  // Cleared first so that a second Init does not list the clips twice. One-shots are played by id
  // and need no clips.
  hoverAudioClipList.clear();
  if (!playAudioInLoop) return;
  for (const std::string& id : hoverSounds)
    if (auto clip = Sounds(system)->GetAudioClip(id)) hoverAudioClipList.push_back(clip);
}

// Returns true even when there is nothing to play, as with an empty list or no player.
bool SoundHoverAction::OnEnter(Core::IObject*, Core::IEntity*) {
  if (!playAudioInLoop) {
    if (!hoverSounds.empty())
      Sounds(iSystem.get())->PlayOneShot(hoverSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hoverSounds.size())))], 1);
  } else if (engine::AudioSource* p = audioPlayer.get(); p && !hoverAudioClipList.empty()) {
    p->SetClip(hoverAudioClipList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hoverAudioClipList.size())))]);
    p->Play();
  }
  return true;
}

void SoundHoverAction::OnExit(Core::IObject*, Core::IEntity*) {
  // A one-shot started by OnEnter is not cut off here.
  if (playAudioInLoop)
    if (engine::AudioSource* p = audioPlayer.get()) p->Stop();
}

void SoundHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("hoverSounds", hoverSounds);
  f("playAudioInLoop", playAudioInLoop);
  f.ref("audioPlayer", audioPlayer);
}

}  // namespace Game::Hospital
