/*
 * Sends a released bird back to the place and parent recorded in Init. Releasing it starts a
 * routine that waits, tweens it home and reattaches it; picking it up cancels whichever of these
 * stages is under way.
 */
#include "hospital/IOFlyingBird.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Hospital {

void IOFlyingBird::Init() {
  IOSimple::Init();
  initialPosition = transform()->position();
  parent = transform()->parent();
  // An animator set in the authored fields takes precedence over the search.
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void IOFlyingBird::Play(const char* state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

void IOFlyingBird::OnSelected() {
  // A return on its way is called off: the child has it again.
  if (flight_.IsRunning()) StopCoroutine(flight_);
  // The tween runs on its own, so stopping the routine is not enough: it would go on pulling the
  // bird home out of the child's hand.
  if (tween_ && tween_->IsActive()) tween_->Kill();
  _timerStarted = false;
  IOSimple::OnSelected();
  Play("anim1");
}

void IOFlyingBird::OnReleased() {
  // It hovers where it was let go (at its own depth), instead of falling.
  const engine::Vector3 p = transform()->position();
  transform()->SetPosition({p.x, p.y, initialPosition.z});
  hoverInteractor = nullptr;
  Play("Fly_Idle");
  _timerStarted = true;
  flight_ = StartCoroutine(FlyHome());
}

engine::Routine IOFlyingBird::FlyHome() {
  // Waits in real time, so a changed game time scale does not alter the delay.
  co_await engine::Wait::SecondsRealtime(timer);
  _timerStarted = false;
  Play("anim1");
  const engine::Vector3 p = transform()->position();
  // The longer axis sets the duration: 4 units across and 2 up take 4 * 0.5 = 2 seconds.
  const float seconds = std::max(std::fabs(initialPosition.x - p.x), std::fabs(initialPosition.y - p.y)) *
                        kFlightSecondsPerUnit;
  tween_ = engine::DOMove(transform(), initialPosition, seconds)->SetEase(engine::Ease::InOutSine);
  co_await tween_->WaitForCompletion();
  Play("anim0");
  // Reattached only after landing, keeping the world position so the bird does not jump.
  transform()->SetParent(parent.get(), true);
  ModifiedPlacedPosition = initialPosition;
}

void IOFlyingBird::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("timer", timer);
  f.ref("animator", animator);
}

}  // namespace Game::Hospital
