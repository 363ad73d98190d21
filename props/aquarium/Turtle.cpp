/*
 * Walks an object back and forth with an endless yoyo tween, started when main ground handles its
 * release. A touch during the walk kills the tween and plays "anim0"; the next release on ground
 * starts a fresh walk from wherever the object then stands. moveTween is the shared state:
 * IsWalking reads it, and touch, restart and destruction each end it.
 */
#include "props/aquarium/Turtle.h"

#include "core/surfaces/IEMainGround.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Props {

void Turtle::Init() {
  IOSimple::Init();
  id = Core::ID::TURTLE;
  onReleaseFilter.AddInteractors({Core::ID::GROUND});
}

bool Turtle::OnHandleInteractor(Core::IEntity* interactor) {
  if (dynamic_cast<Core::IEMainGround*>(interactor)) {
    engine::Log::Info("Main Ground interacted");
    // It walks on from where it was let go.
    Movement();
    return true;
  }
  if (interactor) engine::Log::Info(interactor->GetName() + "intercator is");
  return IOSimple::OnHandleInteractor(interactor);
}

void Turtle::Movement() {
  if (engine::Animator* a = animator.get()) a->Play("anim2");
  isMoving = true;
  // Without this, a second drop on ground would leave two endless tweens driving the same
  // position.
  if (moveTween) moveTween->Kill();
  const engine::Vector3 from = transform()->position();
  // The tween has no end of its own, so its callback holds a Ref and checks it rather than relying
  // on a raw this.
  engine::Ref<Turtle> self(this);
  moveTween = engine::DOMove(transform(), from + engine::Vector3{kWalkDistance, 0, 0}, kLegTime)
                  ->SetEase(engine::Ease::Linear)
                  ->SetLoops(-1, engine::LoopType::Yoyo)
                  ->SetDelay(kStartDelay)
                  ->OnStepComplete([self] {
                    Turtle* t = self.get();
                    if (!t) return;
                    engine::Log::Info("flipped");
                    // Runs once per leg, every kLegTime seconds: an x scale of 1 becomes -1, then
                    // 1 again on the next leg.
                    const engine::Vector3 s = t->transform()->localScale();
                    t->transform()->SetLocalScale({-s.x, s.y, s.z});
                    if (engine::Animator* a = t->animator.get()) a->Play("anim2");
                  });
}

Core::IObject* Turtle::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (isMoving && IsWalking()) {
    moveTween->Kill();
    moveTween = nullptr;
    if (engine::Animator* a = animator.get()) a->Play("anim0");
  }
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

void Turtle::OnDestroy() {
  if (moveTween) moveTween->Kill();
  moveTween = nullptr;
  IOSimple::OnDestroy();
}

void Turtle::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("animator", animator);
}

}  // namespace Game::Props
