/*
 * Runs a claw through steering, grabbing, carrying and dropping. MoveClaw and StartMovement only
 * set flags that IUpdate turns into motion. Grab starts an animation, whose steps come back
 * through ReceiveMessage as InstantiateObject and then MoveToTargetPosition, and the tween to the
 * right limit ends in Drop. isGiftGrabbed is held from Grab to Drop, so a grab has to reach Drop
 * before the claw can be steered or sent down again.
 */
#include "hospital/IOClawMachine.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Hospital {

void IOClawMachine::Init() {
  Core::IObject::Init();
  isStatic = true;
  if (!animator) animator = GetComponent<engine::Animator>();
}

void IOClawMachine::MoveClaw(bool left) {
  _moveLeft = left;
  _moveRight = !left;
}

void IOClawMachine::StartMovement() { _startMovement = true; }

void IOClawMachine::StopMovement() {
  _startMovement = false;
  _moveLeft = _moveRight = false;
}

void IOClawMachine::IUpdate() {
  Core::IObject::IUpdate();
  engine::SceneObject* c = claw.get();
  if (!_startMovement || !c || isGiftGrabbed) return;
  const float direction = _moveRight ? 1.0f : (_moveLeft ? -1.0f : 0.0f);
  engine::Vector3 p = c->transform()->localPosition();
  // At 2 units a second a 0.02 second frame moves the claw 0.04; the clamp keeps a long frame from
  // carrying it past the rail.
  p.x = std::clamp(p.x + direction * kClawSpeed * engine::Time::deltaTime(), leftLimit, rightLimit);
  c->transform()->SetLocalPosition(p);
}

void IOClawMachine::Grab() {
  if (isGiftGrabbed) return;
  isGiftGrabbed = true;
  if (engine::Animator* a = animator.get()) a->Play("anim1", -1, 0);
}

void IOClawMachine::InstantiateObject() {
  engine::Transform* grip = parent ? parent.get() : (claw ? claw->transform() : transform());
  Core::IObject* prize = PropSpawner::Make(PropSpawner::Pick(giftList, GetName()), grip, grip->position(), GetName());
  // With no prize made, Drop still plays its animation and unlocks the machine.
  if (!prize) return;
  prize->transform()->SetLocalPosition({0, 0, 0});
  prize->DisableInteraction();
  _gift = prize;
}

void IOClawMachine::MoveToTargetPosition() {
  engine::SceneObject* c = claw.get();
  if (!c) {
    Drop();
    return;
  }
  engine::Ref<IOClawMachine> self(this);
  toChute_ = engine::DOLocalMoveX(c->transform(), rightLimit, kToChuteTime)->SetEase(engine::Ease::Linear);
  toChute_->OnComplete([self] {
    if (IOClawMachine* m = self.get()) m->Drop();
  });
}

void IOClawMachine::Drop() {
  Core::IObject* prize = _gift.get();
  _gift = nullptr;
  if (prize) {
    // kPrizeLandingY is a local height under the machine's parent, so the prize has to hang there
    // before the fall starts.
    prize->transform()->SetParent(transform()->parent(), true);
    prize->SetParent(nullptr, transform()->parent());
    engine::Ref<Core::IObject> it(prize);
    engine::DOLocalMoveY(prize->transform(), kPrizeLandingY, kDropTime)
        ->SetEase(engine::Ease::OutBounce)
        ->OnComplete([it] {
          if (Core::IObject* p = it.get()) {
            p->EnableInteraction();
            p->ModifiedPlacedPosition = p->Position();
          }
        });
    prize->SetISystem(ISystem());
  }
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  // Unlocked while the prize may still be bouncing for 1.5 seconds; the landing callback holds its
  // own reference, so a new grab does not disturb it.
  isGiftGrabbed = false;
}

bool IOClawMachine::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "InstantiateObject") {
    InstantiateObject();
    return true;
  }
  if (method == "MoveToTargetPosition") {
    MoveToTargetPosition();
    return true;
  }
  return Core::IObject::ReceiveMessage(method, arg);
}

void IOClawMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("claw", claw);
  f("leftLimit", leftLimit);
  f("rightLimit", rightLimit);
  f.ref("animator", animator);
  f.assets("giftList", giftList);
  f.ref("parent", parent);
}

}  // namespace Game::Hospital
