/*
 * Ties a water effect to being held. SetParent is the switch: a new hand schedules the squirt for
 * the next frame, and leaving a hand for anything else stops it. The handle of the pending squirt
 * lets a later change of parent cancel it before it fires.
 */
#include "props/mechanics/IOWaterGun.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterHand.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOWaterGun::Init() {
  IOSimple::Init();
  id = Core::ID::WATERGUN;
  TriggerOffParticleEffect();
}

void IOWaterGun::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  // Read before the base call, which may replace the parent this test looks at.
  const bool wasHeld = dynamic_cast<CharacterHand*>(Parent()) != nullptr;
  IOSimple::SetParent(newParent, parentTransform);
  // Without this, a gun grabbed and dropped within one frame would still start squirting after its
  // release.
  squirtLater_.Stop();
  if (auto* hand = dynamic_cast<CharacterHand*>(newParent)) squirtLater_ = StartCoroutine(SquirtLater(hand->IsLeftHand()));
  else if (wasHeld) TriggerOffParticleEffect();
}

engine::Routine IOWaterGun::SquirtLater(bool isLeftHand) {
  // After the hand has set its own grip.
  co_await engine::Wait::NextFrame();
  TriggerOnParticleEffect(isLeftHand);
}

void IOWaterGun::TriggerOnParticleEffect(bool isLeftHand) {
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !waterSound.empty())
    sounds->PlayOneShot(waterSound, 1.0f);
  // A scale of -1 in x mirrors the gun for the left hand; the right hand puts it back to 1.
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

}  // namespace Game::Props
