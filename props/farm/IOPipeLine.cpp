/*
 * Mends a pipe one segment per tap. OnTap calls FixPipeLine, which starts FixRoutine; the routine
 * shows the segment, weakens the leak and waits. After the last segment it ends the leak, plays
 * the mended animation and the sound, and starts the linked sprinklers.
 */
#include "props/farm/IOPipeLine.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "props/farm/GroundSprinkler.h"

namespace Game::inline Props {

void IOPipeLine::Init() {
  isStatic = true;
  id = Core::ID::WATER_PIPE;
  if (engine::Animator* a = pipeFixAnimator.get()) a->Play("anim0", -1, 0);
  // Kept as the base for equal shares, since emissionRate itself shrinks with each segment.
  if (engine::ParticleSystem* p = waterParticles.get()) initialEmittedParticles = p->emissionRate;
  if (engine::AudioSource* s = AudioSource3d.get()) s->Stop();
}

bool IOPipeLine::OnTap(engine::Vector2, int) {
  FixPipeLine();
  return true;
}

void IOPipeLine::FixPipeLine() {
  // With no sprites IsMended is true at once, so FixRoutine never indexes an empty list or divides
  // by zero segments.
  if (IsMended() || fixRoutine.IsRunning()) return;
  fixRoutine = StartCoroutine(FixRoutine());
}

engine::Routine IOPipeLine::FixRoutine() {
  const int segments = SegmentCount();
  if (engine::SpriteRenderer* r = pipe.get()) r->SetSprite(pipeSprites[static_cast<size_t>(index)]);
  ++index;
  engine::ParticleSystem* leak = waterParticles.get();
  // With a rate of 30 and 3 segments each tap takes off 10: 30, 20, 10, 0.
  if (leak) leak->emissionRate -= initialEmittedParticles / static_cast<float>(segments);
  co_await engine::Wait::Seconds(kFixSeconds);
  if (index == segments) {
    // Set outright, so rounding in the repeated subtraction leaves no trickle.
    if (engine::ParticleSystem* p = waterParticles.get()) p->emissionRate = 0;
    if (engine::Animator* a = pipeFixAnimator.get()) a->Play("anim1", -1, 0);
    if (engine::AudioSource* s = AudioSource3d.get()) s->Play();
    for (auto& ref : waterSprinkler)
      if (GroundSprinkler* g = ref.get()) g->Startsprinkler(true);
    co_await engine::Wait::NextFrame();
  }
}

void IOPipeLine::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("pipeFixAnimator", pipeFixAnimator);
  f.assets("pipeSprites", pipeSprites);
  f.ref("pipe", pipe);
  f.refs("waterSprinkler", waterSprinkler);
  f.ref("waterParticles", waterParticles);
  f.ref("AudioSource3d", AudioSource3d);
}

}  // namespace Game::Props
