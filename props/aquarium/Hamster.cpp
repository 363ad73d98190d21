/*
 * Switches a hamster between resting, running in a wheel and climbing, according to the MergeId of
 * what it is dropped on. For the wheel it hides its own object and shows a running copy, whose
 * active flag is the running state; picking the hamster up reverses this. Climbing is a chain of
 * tween, return home and rest, during which its touch collider stays off.
 */
#include "props/aquarium/Hamster.h"

#include "foundation/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Props {

namespace {
void PlayState(engine::Animator* a, const char* state) {
  if (a) a->Play(state);
}
void PlaySound(const std::string& id) {
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !id.empty()) sounds->PlayOneShot(id, 1.0f);
}
}  // namespace

void Hamster::Init() {
  IOSimple::Init();
  // World position at start-up. Climb brings the hamster back here, not to the place it was last
  // dragged from.
  defaultPosition = transform()->position();
  onReleaseFilter.AddInteractors({Core::ID::COMMON});
}

bool Hamster::IsRunning() const {
  const engine::SceneObject* copy = hamsterInstantiated.get();
  return copy && copy->activeSelf();
}

bool Hamster::OnHandleInteractor(Core::IEntity* interactor) {
  if (!interactor) return false;
  switch (interactor->MergeId) {
    case Core::ID::MergeID::WHEEL:
      RunInWheel(interactor);
      return true;
    case Core::ID::MergeID::WHEEL2:
      Climb();
      return true;
    default:
      return IOSimple::OnHandleInteractor(interactor);
  }
}

void Hamster::RunInWheel(Core::IEntity* wheel) {
  if (engine::SceneObject* own = hamsterDefault.get()) own->SetActive(false);
  // The copy is made on the first run and kept; OnSelected merely deactivates it, so later runs
  // switch the same one on again.
  if (!hamsterInstantiated) {
    auto prefab = engine::Assets::Load<engine::Prefab>(runningHamsterPrefab);
    engine::SceneObject* copy = prefab ? engine::Instantiate(*prefab, wheel->transform()) : nullptr;
    if (copy) {
      const engine::Vector3 at = spawnPos ? spawnPos->position() : wheel->transform()->position();
      copy->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
      hamsterInstantiated = copy;
    } else {
      engine::Log::Warning(GetName() + ": no running hamster at " + runningHamsterPrefab);
    }
  }
  if (engine::SceneObject* copy = hamsterInstantiated.get()) copy->SetActive(true);
  PlayState(wheelAnimator.get(), "anim1");
  PlaySound(sound);
}

void Hamster::Climb() {
  engine::Transform* along = parent.get();
  if (!along) {
    engine::Log::Warning(GetName() + ": nothing to climb along");
    return;
  }
  climbing_ = true;
  // Off for the 2 second climb and the 2 second rest, so the hamster cannot be grabbed while the
  // tween moves it. TouchableLater turns it on again.
  if (engine::Collider2D* touch = TouchCollider()) touch->SetEnabled(false);
  transform()->SetParent(along, true);
  // Snaps to the climbing line but keeps the local height it has now: from y 0.5 it rides 2 units
  // up to 2.5. The tween always takes 2 seconds, so a lower start means a faster ride.
  transform()->SetLocalPosition({kClimbX, transform()->localPosition().y, 0});
  engine::Ref<Hamster> self(this);
  engine::DOLocalMove(transform(), {kClimbX, kClimbTop, 0}, kClimbTime)->OnComplete([self] {
    Hamster* h = self.get();
    if (!h) return;
    // Back home, and rid of the apparatus.
    h->SetParent(nullptr, nullptr);
    h->transform()->SetPosition(h->defaultPosition);
    PlayState(h->animator.get(), "anim1");
    PlaySound(h->sound);
    h->StartCoroutine(h->TouchableLater());
  });
}

engine::Routine Hamster::TouchableLater() {
  co_await engine::Wait::Seconds(kRestTime);
  if (engine::Collider2D* touch = TouchCollider()) touch->SetEnabled(true);
  climbing_ = false;
}

void Hamster::OnSelected() {
  if (engine::SceneObject* copy = hamsterInstantiated.get(); copy && copy->activeSelf()) {
    copy->SetActive(false);
    PlayState(wheelAnimator.get(), "anim0");
  }
  // Done whether or not a copy was running, since RunInWheel hides the hamster even when no copy
  // could be made.
  if (engine::SceneObject* own = hamsterDefault.get()) own->SetActive(true);
  IOSimple::OnSelected();
}

void Hamster::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("runningHamsterPrefab", runningHamsterPrefab);
  f.ref("hamsterDefault", hamsterDefault);
  f.ref("wheelAnimator", wheelAnimator);
  f.ref("animator", animator);
  f.ref("spawnPos", spawnPos);
  f("sound", sound);
  f.ref("parent", parent);
}

}  // namespace Game::Props
