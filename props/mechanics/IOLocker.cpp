/*
 * Runs a door that a key opens after a short delay. Accepting a key parents it to the locker and
 * starts OpenRoutine, which opens the door and then either leaves the key in place or uses it up
 * and writes the preference. Later taps go on to the base door, and a tap while a key is held may
 * also send the key out through ReleaseKeyRoutine. The `key` reference ties these steps together:
 * while it is set, nothing else is taken.
 */
#include "props/mechanics/IOLocker.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/LockerKey.h"

namespace Game::inline Props {

namespace {
void PlaySound(const std::string& id) {
  if (id.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(id, 1.0f);
}
}  // namespace

void IOLocker::Init() {
  IOAnimatedDoor::Init();
  id = Core::ID::LOCKER;
  if (!anim) anim = GetComponent<engine::Animator>();
}

std::string IOLocker::PrefsKey() const {
  if (!playerPrefsKey.empty() && playerPrefsKey != kDefaultPrefsKey) return playerPrefsKey;
  // Lockers left on the shared default would open each other for good: the
  // room and the place make each its own.
  Core::InteractiveSystem* room = ISystem();
  const std::string scene = room ? room->gameObject()->GetName() : std::string();
  const engine::Vector3 p = transform()->position();
  // Positions are rounded to hundredths of a unit: a locker at (1.5, -2) in a room named Hall gets
  // "key:Hall:150,-200". Moving the locker or renaming its room changes the name, and an opening
  // remembered under the old one is no longer found.
  return std::string(kDefaultPrefsKey) + ":" + scene + ":" + std::to_string(std::lround(p.x * 100)) + "," +
         std::to_string(std::lround(p.y * 100));
}

bool IOLocker::IsOpenedForGood() const { return engine::PlayerPrefs::GetInt(PrefsKey(), 0) == 1; }

void IOLocker::PlayAnim(const std::string& state) {
  if (engine::Animator* a = anim.get()) a->Play(state);
}

bool IOLocker::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || key) return false;
  auto* k = dynamic_cast<LockerKey*>(interactee);
  // Other objects are left to the base door, except when `lockerOpened` is set: then they are
  // refused.
  if (!k) return lockerOpened ? false : IOAnimatedDoor::OnHandleInteractee(interactee);
  key = k;
  k->locker = this;
  k->SetParent(this, nullptr);
  if (k->insertedKeySprite) k->ShowSprite(k->insertedKeySprite);
  // Any move still running on the key is stopped before it is placed, so that it cannot carry the
  // key away from the hole.
  k->moveCoroutine.Stop();
  k->SetLocalPosition(keyPos);
  opening_.Stop();
  opening_ = StartCoroutine(OpenRoutine());
  return true;
}

engine::Routine IOLocker::OpenRoutine() {
  co_await engine::Wait::Seconds(kOpenDelay);
  // Looked up again after the wait, since the key may have gone meanwhile. The door opens either
  // way.
  if (LockerKey* k = key.get()) {
    if (auto* box = k->MainCollider()) box->SetEnabled(false);
    if (destroyKeyAfterOpen) {
      engine::PlayerPrefs::SetInt(PrefsKey(), 1);
      // Only its picture stays in the lock.
      k->usedUp = true;
      k->ToggleAllColliders(false);
      // With the reference cleared, a later tap finds no key to release.
      key = nullptr;
    }
  }
  PlaySound(lockedSound);
  if (!lockedSound.empty()) engine::Log::Info(GetName() + ": " + lockedSound);
  PlayAnim("anim1");
  currentState = 1;
  UpdateState();
}

bool IOLocker::OnTap(engine::Vector2 worldPos, int pointerId) {
  if (IsOpenedForGood()) return IOAnimatedDoor::OnTap(worldPos, pointerId);
  // Shut and no key: the tap goes nowhere.
  if (currentState == 0) return true;
  if (LockerKey* k = key.get()) {
    if (auto* box = k->MainCollider()) box->SetEnabled(true);
    if (!openOnce) StartCoroutine(ReleaseKeyRoutine());
  }
  PlaySound(unlockedSound);
  IOAnimatedDoor::OnTap(worldPos, pointerId);
  return false;
}

engine::Routine IOLocker::ReleaseKeyRoutine() {
  // A reference of its own, so that after the wait the routine can tell whether this key still
  // exists and is still the one held.
  engine::Ref<LockerKey> held = key;
  LockerKey* k = held.get();
  if (!k) co_return;
  // Baskets are taken out of the filter before OnReleased and put back after the wait, which keeps
  // the key from dropping into one on its way out.
  k->onReleaseFilter.RemoveInteractors({Core::ID::BASKET});
  if (engine::SpriteRenderer* r = k->Renderer()) r->SetEnabled(true);
  k->ShowSprite(k->defaultKeySprite);
  // Out of the lock to the drop point, then down onto whatever is there.
  const engine::Vector3 drop = transform()->TransformPoint(keyDropPos);
  k->SetParent(nullptr, nullptr);
  k->SetPosition(drop);
  k->OnReleased();
  co_await engine::Wait::Seconds(kKeyReleaseTime);
  if (LockerKey* again = held.get()) again->onReleaseFilter.AddInteractors({Core::ID::BASKET});
  // `key` stays set during the wait, so no other key is accepted until this one has left.
  if (key.get() == held.get()) key = nullptr;
}

void IOLocker::SerializeFields(engine::Fields& f) {
  IOAnimatedDoor::SerializeFields(f);
  f("lockerNo", lockerNo);
  f.ref("anim", anim);
  f("keyPos", keyPos);
  f("keyDropPos", keyDropPos);
  f("lockerOpened", lockerOpened);
  f("lockedSound", lockedSound);
  f("unlockedSound", unlockedSound);
  f("openOnce", openOnce);
  f("destroyKeyAfterOpen", destroyKeyAfterOpen);
  f("playerPrefsKey", playerPrefsKey);
}

}  // namespace Game::Props
