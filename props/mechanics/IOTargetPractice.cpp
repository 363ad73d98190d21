/*
 * Starts a target's hit animation and particle effect when GetHit is called. Each link is checked
 * on its own, so a target with only one set still reacts with that one.
 */
#include "props/mechanics/IOTargetPractice.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOTargetPractice::Init() {
  IObject::Init();
  id = Core::ID::TARGET_PRACTICE;
}

void IOTargetPractice::GetHit() {
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  if (engine::ParticleSystem* fx = hitVfx.get()) fx->Play();
}

void IOTargetPractice::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("animator", animator);
  f.ref("hitVfx", hitVfx);
}

}  // namespace Game::Props
