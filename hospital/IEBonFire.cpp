/*
 * Runs a fire whose lit state is simply the active flag of the particle effect's scene object, so
 * there is no second flag to keep in step. A tap flips it; a log given to a lit fire is destroyed,
 * raises the particles' start size and starts a coroutine that later restores it.
 */
#include "hospital/IEBonFire.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOWoodLog.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IEBonFire::Init() {
  Core::IObject::Init();
  id = Core::ID::BONFIRE;
  if (!particleEffect) particleEffect = GetComponentInChildren<engine::ParticleSystem>(true);
}

bool IEBonFire::IsBurning() const {
  const engine::ParticleSystem* p = particleEffect.get();
  return p && p->gameObject()->activeSelf();
}

bool IEBonFire::OnHandleInteractee(Core::IObject* interactee) {
  // A log offered to an unlit fire is treated like any other object and left to the base class.
  if (!dynamic_cast<IOWoodLog*>(interactee) || !IsBurning()) return Core::IObject::OnHandleInteractee(interactee);
  interactee->DisableInteraction();
  interactee->DestroySceneNode();
  particleEffect->startSize = fireEmmissionRate;
  PropSpawner::Sound(fireSound);
  // The flame picture swells with the sparks.
  engine::DOPunchScale(particleEffect->transform(), {0.35f, 0.45f, 0}, 0.6f, 6, 0.5f);
  // Restarts the countdown: with logs at 0 s and 2 s the flames stay large until 5 s, where the
  // first routine would have shrunk them at 3 s.
  if (flare_.IsRunning()) StopCoroutine(flare_);
  flare_ = StartCoroutine(Flare());
  return true;
}

engine::Routine IEBonFire::Flare() {
  co_await engine::Wait::Seconds(kFlareTime);
  if (engine::ParticleSystem* p = particleEffect.get()) p->startSize = defaultFireEmmissionRate;
}

bool IEBonFire::OnTap(engine::Vector2 worldPos, int pointerId) {
  if (alwaysOn) return false;
  if (engine::ParticleSystem* p = particleEffect.get()) p->gameObject()->SetActive(!p->gameObject()->activeSelf());
  return Core::IObject::OnTap(worldPos, pointerId);
}

void IEBonFire::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("particleEffect", particleEffect);
  f("fireSound", fireSound);
  f("fireEmmissionRate", fireEmmissionRate);
  f("defaultFireEmmissionRate", defaultFireEmmissionRate);
  f("alwaysOn", alwaysOn);
}

}  // namespace Game::Hospital
