/*
 * Plays one round of virus analysis from blood sample to vaccine. OnHandlerAttached starts the
 * VirusPop routine, which waits, resets the burst count and shows the viruses in turn. Each virus
 * reports its bursting through the listener added in Init, and the burst that brings the count up
 * to the list's size makes the vaccine. Taking the vaccine away returns the machine to its idle
 * animation.
 */
#include "hospital/IEVirusMachine.h"

#include "engine/scene/SceneLoader.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IOVirus.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

namespace {
// The room's own sound manager comes first, with the shared instance as the fallback.
SoundManager* Sounds(Core::IEntity* e) {
  Core::InteractiveSystem* room = e->HeldSystem();
  return room && room->Audio() ? room->Audio() : SoundManager::Instance();
}
}  // namespace

void IEVirusMachine::Init() {
  engine::Ref<IEVirusMachine> self(this);
  for (auto& ref : viruses) {
    IOVirus* v = ref.get();
    if (!v) continue;
    // The listener keeps a checked reference, so a virus that bursts after the machine is gone
    // does nothing.
    v->OnVirusDestroyed.AddListener([self] {
      if (IEVirusMachine* m = self.get()) m->OnVirusDestroyed();
    });
    // Zero width and height hide the virus until VirusPop scales it up.
    v->transform()->SetLocalScale({0, 0, 1});
  }
}

void IEVirusMachine::Play(const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

void IEVirusMachine::PlayClip(const std::string& id) {
  engine::AudioSource* source = audioSource.get();
  SoundManager* sounds = Sounds(this);
  if (!source || !sounds) return;
  source->SetClip(sounds->GetAudioClip(id));
  source->Play();
}

void IEVirusMachine::OnHandlerAttached() {
  Play("anim1");
  PlayClip(bloodCollectSound);
  // Attaching the handle again abandons an analysis still under way and starts the wait from the
  // beginning.
  pop_.Stop();
  pop_ = StartCoroutine(VirusPop());
}

// With three viruses they appear at about 5, 5.5 and 6 seconds, and canTapOnVirus turns true at
// about 6.5, after the last gap.
engine::Routine IEVirusMachine::VirusPop() {
  co_await engine::Wait::Seconds(kAnalysisSeconds);
  _virusTapCount = 0;
  for (auto& ref : viruses) {
    IOVirus* v = ref.get();
    if (!v) continue;
    if (SoundManager* sounds = Sounds(this)) sounds->PlayOneShot(virusPopSound);
    v->StopAll();
    engine::Ref<IOVirus> roaming(v);
    // Roaming waits for the tween to finish, so a virus does not move off while it is still
    // growing. The reference is checked because the virus may be gone by then.
    engine::DOScale(v->transform(), engine::Vector3{1, 1, 1}, kPopInSeconds)->OnComplete([roaming] {
      if (IOVirus* r = roaming.get()) r->StartRoaming();
    });
    co_await engine::Wait::Seconds(kPopGap);
  }
  canTapOnVirus = true;
}

void IEVirusMachine::OnVirusDestroyed() {
  ++_virusTapCount;
  // Equality, not "at least", so further reports in the same round do not ask for another vaccine.
  if (_virusTapCount == static_cast<int>(viruses.size())) InstantiateVaccine();
}

void IEVirusMachine::InstantiateVaccine() {
  // A vaccine still in the machine blocks a second one.
  if (_child.get()) return;
  PlayClip(bloodAnalysisSound);
  engine::Transform* at = slot.get() ? slot->transform() : transform();
  Core::IObject* made = PropSpawner::Make(vaccine, at, at->position(), GetName());
  if (!made) return;
  made->SetParent(this, at);
  made->transform()->SetLocalRotation(engine::Quaternion::identity());
  // Uses the current room when the machine itself is held by none.
  made->SetISystem(HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current());
  // Recorded only once the vaccine really exists, so a failed creation leaves the machine able to
  // make one later.
  _child = made;
  Play("anim2");
}

void IEVirusMachine::OnChildRemoved(Core::IEntity* child) {
  IMachine::OnChildRemoved(child);
  // Only the vaccine's removal resets the animation; other children leave it as it is.
  if (child && child == static_cast<Core::IEntity*>(_child.get())) {
    _child = nullptr;
    Play("anim0");
  }
}

void IEVirusMachine::SerializeFields(engine::Fields& f) {
  IMachine::SerializeFields(f);
  f.ref("animator", animator);
  f.refs("viruses", viruses);
  f.asset("vaccine", vaccine);
  f.ref("slot", slot);
  f("virusPopSound", virusPopSound);
  f("bloodCollectSound", bloodCollectSound);
  f("bloodAnalysisSound", bloodAnalysisSound);
  f("syringePopSound", syringePopSound);
  f.ref("audioSource", audioSource);
}

}  // namespace Game::Hospital
