/*
 * Seats occupants under a moving part and slides that part with a chain of two tweens, each
 * started when the one before completes. Placing an occupant starts the slide if the chair is set
 * to play it; removing one stops it and eases the seat home. Each start or stop raises
 * moveGeneration_, and the callbacks compare it with the number they captured, so a chain that has
 * been replaced cannot carry on.
 */
#include "objects/IOAnimatedChair.h"

#include "core/IObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Objects {

void IOAnimatedChair::Init() {
  IOChair::Init();
  // Prefabs name their moving part "Seat" rather than wire it by id.
  if (!parentTransform)
    if (engine::Transform* seat = transform()->Find(kSeatName)) parentTransform = seat;
  if (playSeatMovement && playAtStart) PlaySeatMovement(playInLoop);
}

void IOAnimatedChair::PlaySeatMovement(bool loop) {
  engine::Transform* seat = parentTransform.get();
  if (!seat) return;
  // Clears what still moves the seat, including the ease back home from an earlier stop, so that
  // two tweens do not pull at it together.
  engine::Tweens::Kill(seat);
  if (leg_) leg_->Kill();
  ++moveGeneration_;
  StartFirstLeg(loop);
}

void IOAnimatedChair::StartFirstLeg(bool loop) {
  engine::Transform* seat = parentTransform.get();
  if (!seat) return;
  const unsigned generation = moveGeneration_;
  // The callbacks hold a Ref and check it, since the chair may be gone by the time a leg ends.
  engine::Ref<IOAnimatedChair> self(this);
  leg_ = engine::DOLocalMove(seat, fromPosition, duration)->SetEase(easeType)->SetDelay(delay)->OnComplete(
      [self, generation, loop] {
        IOAnimatedChair* chair = self.get();
        engine::Transform* s = chair ? chair->parentTransform.get() : nullptr;
        // A leg begun at generation 3 finds 4 here after a stop or restart, and ends the chain.
        if (!s || generation != chair->moveGeneration_) return;
        // A looping seat waits only before its very first pass.
        if (loop) chair->delay = 0;
        chair->leg_ = engine::DOLocalMove(s, chair->toPosition, chair->duration)
                          ->SetEase(chair->easeType)
                          ->OnComplete([self, generation, loop] {
                            IOAnimatedChair* c = self.get();
                            if (c && loop && generation == c->moveGeneration_) c->StartFirstLeg(true);
                          });
      });
}

void IOAnimatedChair::StopSeatMovement() {
  engine::Transform* seat = parentTransform.get();
  // Raised before the kill, so a callback that still arrives is already out of date.
  ++moveGeneration_;
  if (leg_) leg_->Kill();
  leg_ = nullptr;
  if (!seat) return;
  engine::Tweens::Kill(seat);
  // Kept in leg_, so IsSeatMoving also covers the way back and a new move can cancel it.
  leg_ = engine::DOLocalMove(seat, {0, 0, 0}, kStopDuration);
}

bool IOAnimatedChair::IsSeatMoving() const { return leg_ && leg_->IsActive(); }

void IOAnimatedChair::OnObjectPlaced(Core::IObject* interactee) {
  IOChair::OnObjectPlaced(interactee);
  if (!interactee) return;
  if (engine::Transform* seat = parentTransform.get()) {
    // Rides the seat; its entity parent stays the chair.
    interactee->transform()->SetParent(seat, true);
    // Set after the reparenting, because local scale is relative to the seat. With scaleFactor 0.8
    // and flipEntity the target is (-0.8, 0.8, 1), a mirror image.
    interactee->SetLocalScaleLerped({flipEntity ? -scaleFactor : scaleFactor, scaleFactor, 1});
  }
  if (engine::Animator* a = anim.get()) a->Play("anim1");
  if (playSeatMovement) PlaySeatMovement(playInLoop);
}

void IOAnimatedChair::OnChildRemoved(Core::IEntity* removed) {
  IOChair::OnChildRemoved(removed);
  if (engine::Animator* a = anim.get()) a->Play("anim0");
  // The chair has already given the occupant its rotation and size back.
  StopSeatMovement();
}

void IOAnimatedChair::SerializeFields(engine::Fields& f) {
  IOChair::SerializeFields(f);
  f.ref("parentTransform", parentTransform);
  f.ref("anim", anim);
  f("playSeatMovement", playSeatMovement);
  f("fromPosition", fromPosition);
  f("toPosition", toPosition);
  f("duration", duration);
  f("delay", delay);
  // Authored by name ("InBack", "OutQuad", ...).
  std::string ease = engine::EaseName(easeType);
  f("easeType", ease);
  if (f.reading()) easeType = engine::EaseFromName(ease, engine::Ease::InBack);
  f("playInLoop", playInLoop);
  f("playAtStart", playAtStart);
}

}  // namespace Game::Objects
