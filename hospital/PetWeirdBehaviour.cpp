/*
 * Runs the floating medicine on a pet. ApplyWeirdBehaviour filters the medicine and starts the
 * Float coroutine, which switches off the pet's touch collider, raises the pet, waits, and ends in
 * Land. `floating_` guards the whole run: it is set before the coroutine starts and cleared by
 * whichever ends it, Float, Land or OnDisable.
 */
#include "hospital/PetWeirdBehaviour.h"

#include <cmath>

#include "characters/PetBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "hospital/IOMedicine.h"

namespace Game::inline Hospital {

void PetWeirdBehaviour::Init(PetBehaviour* pet) { petBehaviour = pet; }

void PetWeirdBehaviour::ApplyWeirdBehaviour(IMedicine* medicine) {
  // Another kind of medicine casts to null, which the other overload ignores.
  ApplyWeirdBehaviour(dynamic_cast<IOMedicine*>(medicine));
}

void PetWeirdBehaviour::ApplyWeirdBehaviour(IOMedicine* medicine) {
  if (!medicine || medicine->medicineType == Medicine::None) return;
  if (medicine->medicineType != Medicine::FloatInAir) {
    engine::Log::Info("Unhandled medicine type: " + ToString(medicine->medicineType));
    return;
  }
  if (!petBehaviour) petBehaviour = GetComponent<PetBehaviour>();
  // One float at a time: a second one would start from mid-air and leave
  // the first one's landing undone.
  if (floating_ || !petBehaviour || !gameObject()->activeInHierarchy()) return;
  // Set before the coroutine starts, because Float clears it itself when the pet is gone.
  floating_ = true;
  float_ = StartCoroutine(Float(kFloatSpeed, kFloatHold, kFloatDistance));
}

engine::Routine PetWeirdBehaviour::Float(float speed, float holdTime, float distance) {
  PetBehaviour* pet = petBehaviour.get();
  if (!pet) {
    floating_ = false;
    co_return;
  }
  const engine::Vector3 start = pet->transform()->position();
  const engine::Vector3 target{start.x, start.y + distance, start.z};
  // A pet whose animator lacks the state still floats, just without the animation.
  if (engine::Animator* a = pet->animator.get(); a && a->HasState(0, engine::Animator::StringToHash(kFloatingState)))
    a->Play(kFloatingState, 0, 0);
  if (engine::Collider2D* touch = pet->TouchCollider()) touch->SetEnabled(false);
  while (true) {
    // Fetched again each frame, since the pet may have gone while the coroutine waited.
    pet = petBehaviour.get();
    if (!pet) {
      floating_ = false;
      co_return;
    }
    engine::Vector3 p = pet->transform()->position();
    const float gap = target.y - p.y;
    if (std::fabs(gap) <= 0.01f) break;
    const float step = speed * engine::Time::deltaTime();
    // At speed 2 a 0.02 s frame moves the pet 0.04 units, so 5 units take about 2.5 s. The last
    // step is the gap itself, which prevents overshooting, and a pet above the target is brought
    // down. Sideways drift is undone on the next line.
    p.y += std::fabs(gap) <= step ? gap : (gap > 0 ? step : -step);
    p.x = target.x;
    pet->transform()->SetPosition(p);
    co_await engine::Wait::NextFrame();
  }
  co_await engine::Wait::Seconds(holdTime);
  Land();
}

void PetWeirdBehaviour::Land() {
  // Cleared before the pet is checked, so a missing pet does not leave the flag stuck.
  floating_ = false;
  PetBehaviour* pet = petBehaviour.get();
  if (!pet) return;
  pet->PlayAnimation("Idle", AnimState::None);
  pet->OnReleased();
  if (engine::Collider2D* touch = pet->TouchCollider()) touch->SetEnabled(true);
}

void PetWeirdBehaviour::ChangeBodyColor(engine::Color, float) { color_.Stop(); }

void PetWeirdBehaviour::OnDisable() {
  // A float cut short still ends with the pet touchable.
  if (!floating_) return;
  // Stopping the coroutine keeps Land from running later; clearing the flag lets a new float start
  // once the pet is active again.
  floating_ = false;
  float_.Stop();
  if (PetBehaviour* pet = petBehaviour.get())
    if (engine::Collider2D* touch = pet->TouchCollider()) touch->SetEnabled(true);
}

void PetWeirdBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("petBehaviour", petBehaviour);
}

}  // namespace Game::Hospital
