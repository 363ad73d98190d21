/*
 * Passes name and tag calls on to the owning object and turns changes of the enabled flag into
 * OnEnable and OnDisable. enabledCalled_ remembers which of the two ran last, so they alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() = default;


const std::string& Component::GetName() const {
  // The function returns a reference, so the fallback needs a string that outlives the call.
  static const std::string empty;
  return owner_ ? owner_->GetName() : empty;
}

void Component::SetName(const std::string& n) {
  if (owner_) owner_->SetName(n);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The new flag is kept even when no callback can run yet.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_ || !awoken_) return;
  if (on && !enabledCalled_) {
    // Set before the callback, so an OnEnable that disables its own component still gets its
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
    if (!started_) World::Get().QueueStart(this);
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::CompareTag(const std::string& tag) const { return owner_ && owner_->CompareTag(tag); }

RoutineHandle Component::StartCoroutine(Routine r) {
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
    Log::Warning("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive!");
    return {};
  }
  return Routines::Start(std::move(r), this);
}

void Component::StopCoroutine(const RoutineHandle& h) {
  RoutineHandle copy = h;
  copy.Stop();
}

void Component::StopAllCoroutines() { Routines::StopAllOwnedBy(this); }

}  // namespace engine
