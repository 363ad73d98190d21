/*
 * Takes a dropped object through adoption, scaling and a placing move to its spot on the counter.
 * Attaching and arriving are separate events: OnChildAttached raises one signal with the animation
 * and sound, and the end of the move raises the other. Removal clears the occupant and returns it
 * to normal scale.
 */
#include "core/surfaces/IECounterStandingSurface.h"

#include "foundation/sound/SoundManager.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Core {

void IECounterStandingSurface::Init() { id = ID::COUNTER_SURFACE; }

bool IECounterStandingSurface::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  if (interactee->Bottom() < Bottom()) return false;
  if (handleSingleCharacterOnly && child) return false;

  interactee->SetParent(this, nullptr);
  // Set after SetParent, so a removal hook that runs during the adoption cannot clear the new
  // occupant.
  child = interactee;
  // Scaling precedes the measuring below, so the edges used are those of the scaled object. With
  // factor 0.8 and flipEntity the scale is (-0.8, 0.8, 1).
  interactee->SetLocalScale({flipEntity ? -scaleFactor : scaleFactor, scaleFactor, 1});

  engine::Vector3 target = transform()->InverseTransformPoint(interactee->PositionAfterSettingBottom(Top() + localY));
  target.z = localZ + engine::Random::Range(kDepthJitterMin, kDepthJitterMax);
  if (handleSingleCharacterOnly) {
    target.x = xPos;
  } else {
    // Keep both of the occupant's sides within the counter's.
    const engine::Vector3 me = transform()->position();
    const engine::Vector3 it = interactee->Position();
    // With a counter reaching 2 to each side and an occupant reaching 0.5, lower is 0.5 - 2 = -1.5
    // and upper is 1.5, so a target x of 1.8 becomes 1.5.
    const float lower = (it.x - interactee->Left()) - (me.x - Left());
    const float upper = (Right() - me.x) - (interactee->Right() - it.x);
    if (target.x < lower) target.x = lower;
    else if (target.x > upper) target.x = upper;
  }

  // An object whose bottom is still under the top glides up linearly; one dropped from above lands
  // with the bounce.
  LerpFunction curve = interactee->Bottom() < Top()
                           ? LerpFunction::GetLerpFunction(Easing::Linear, engine::Time::deltaTime() * 5.0f)
                           : LerpFunction::GetGroundHitFunction();
  // The move may outlast the counter, so the callback holds a reference and checks it instead of
  // using this.
  engine::Ref<IECounterStandingSurface> self(this);
  curve.OnFinish = [self](IObject* o) {
    if (IECounterStandingSurface* counter = self.get()) counter->OnCharacterAttached.Invoke(o);
  };
  interactee->MoveTo(target, curve, true);
  return true;
}

void IECounterStandingSurface::OnChildAttached(IEntity*) {
  onCharacterAttached.Invoke();
  if (animator && playAnimation) animator->Play("anim1");
  InteractiveSystem* room = ISystem();
  if (Game::SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(sound, 1.0f);
}

void IECounterStandingSurface::OnChildRemoved(IEntity* removed) {
  if (animator && playAnimation) animator->Play("anim0");
  // Cleared before the signal, so listeners already find the counter free. They receive null when
  // the removed entity is no IObject.
  child = nullptr;
  auto* o = dynamic_cast<IObject*>(removed);
  OnCharacterRemoved.Invoke(o);
  if (o) o->SetLocalScaleLerped({1, 1, 1});
}

void IECounterStandingSurface::SerializeFields(engine::Fields& f) {
  IEGroundSurface::SerializeFields(f);
  f("xPos", xPos);
  f("scaleFactor", scaleFactor);
  f("handleSingleCharacterOnly", handleSingleCharacterOnly);
  f("playAnimation", playAnimation);
  f.ref("animator", animator);
  f("sound", sound);
  f("flipEntity", flipEntity);
}

}  // namespace Core
