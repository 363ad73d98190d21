#include "props/mechanics/IOWaterGun.h"

#include "app/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game {

void IOWaterGun::Init() {
  IOSimple::Init();
  id = Core::ID::WATERGUN;
  TriggerOffParticleEffect();
}

void IOWaterGun::TriggerOnParticleEffect(bool isLeftHand) {
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !waterSound.empty())
    sounds->PlayOneShot(waterSound, 1.0f);
  SetLocalScaleLerped(isLeftHand ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
  if (engine::ParticleSystem* fx = watereffect.get()) fx->Play();
}

void IOWaterGun::TriggerOffParticleEffect() {
  if (engine::ParticleSystem* fx = watereffect.get()) fx->Stop();
}

bool IOWaterGun::IsSquirting() const {
  const engine::ParticleSystem* fx = watereffect.get();
  return fx && fx->isPlaying();
}

void IOWaterGun::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("watereffect", watereffect);
  f("waterSound", waterSound);
}

}  // namespace Game
