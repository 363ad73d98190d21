/*
 * Switches an object's looping sound and particle effect with the characters on its counter
 * surface. Awake mutes the sound, Start looks for a surface on the same object and listens to it,
 * and the two handlers then unmute or mute on each arrival or departure. Without a surface nothing
 * is bound here.
 */
#include "characters/PlayCharacterAnimation.h"

#include "core/IObject.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

namespace {
// In front of the room's props, where the camera hears it.
constexpr float kSoundDepth = -49;
}  // namespace

void PlayCharacterAnimation::Awake() { StopSound(); }

void PlayCharacterAnimation::Start() {
  auto* counter = GetComponent<Core::IECounterStandingSurface>();
  if (!counter) return;
  counter_ = counter;
  // The listeners hold a checked reference, not this, so an event that comes after the component
  // is gone does nothing.
  engine::Ref<PlayCharacterAnimation> self(this);
  attachedListener_ = counter->OnCharacterAttached.AddListener([self](Core::IObject* o) {
    if (PlayCharacterAnimation* me = self.get()) me->OnObjectPlacedAction(o);
  });
  removedListener_ = counter->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
    if (PlayCharacterAnimation* me = self.get()) me->OnObjectRemovedAction(o);
  });
}

void PlayCharacterAnimation::OnDestroy() {
  // The surface may be destroyed first; there is then nothing to unbind.
  if (Core::IECounterStandingSurface* counter = counter_.get()) {
    counter->OnCharacterAttached.RemoveListener(attachedListener_);
    counter->OnCharacterRemoved.RemoveListener(removedListener_);
  }
  counter_ = nullptr;
}

void PlayCharacterAnimation::StopSound() {
  // Muted, not stopped, so PlaySound only has to unmute it.
  if (engine::AudioSource* a = audioSource.get()) a->SetMute(true);
}

void PlayCharacterAnimation::PlaySound() {
  engine::AudioSource* a = audioSource.get();
  if (!a) return;
  engine::Vector3 p = a->transform()->position();
  // Only the depth changes: (3, 1, 5) becomes (3, 1, -49).
  p.z = kSoundDepth;
  a->transform()->SetPosition(p);
  a->SetMute(false);
}

void PlayCharacterAnimation::OnObjectPlacedAction(Core::IObject*) {
  if (playEffectOnObjectPlaced)
    if (engine::ParticleSystem* e = effect.get()) e->Play();
  // A negative duration loops too, so it keeps its sound like any looping one.
  if (!IsSingleTime()) PlaySound();
}

void PlayCharacterAnimation::OnObjectRemovedAction(Core::IObject*) {
  if (playEffectOnObjectPlaced)
    if (engine::ParticleSystem* e = effect.get()) e->Stop();
  // The same test as on arrival, so a sound switched on there is switched off here. With
  // playSingleTime set and a duration of -1, both apply.
  if (!IsSingleTime()) StopSound();
}

void PlayCharacterAnimation::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("animationClipName", animationClipName);
  f("playSingleTime", playSingleTime);
  f("animationDuration", animationDuration);
  f("handleByLeftHand", handleByLeftHand);
  f("playEffectOnObjectPlaced", playEffectOnObjectPlaced);
  f.ref("effect", effect);
  f("animationSound", animationSound);
  f.ref("audioSource", audioSource);
  f("isStageInstrument", isStageInstrument);
}

}  // namespace Game::Characters
