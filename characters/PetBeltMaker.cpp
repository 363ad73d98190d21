/*
 * Turns a sideways drag into a spin of a wheel that ends by making a collar. A drag starts an
 * endless spin, a timed routine swaps it for a slowing turn to a randomly drawn slot, and the end
 * of that turn builds the collar from the wheel's final angle. isSpinning shuts out pointer input
 * from the start of the spin until that last step clears it. wheelAngle is the angle the tweens
 * read and write, and SetWheel copies it to the transform.
 */
#include "characters/PetBeltMaker.h"

#include <cmath>

#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Characters {

// Wraps the angle into 0 to 360 first, so negative angles and several whole turns work. With 8
// slots of 45 degrees, 350 gives 7.78, rounds to 8, and the final modulo brings it back to slot 0.
int PetBeltMaker::SlotForAngle(float zDegrees, int slots) {
  if (slots <= 0) return 0;
  const float angle = std::fmod(std::fmod(zDegrees, 360.0f) + 360.0f, 360.0f);
  // nearbyint rounds halves to the even neighbour.
  const int slot = static_cast<int>(std::nearbyint(angle / (360.0f / static_cast<float>(slots))));
  return slot % slots;
}

// Starts from the wheel's authored rotation, so the first spin doesn't jump.
void PetBeltMaker::Init() {
  IObject::Init();
  if (engine::Transform* w = rotationWheel.get()) wheelAngle = w->localEulerAngles().z;
}

Core::IObject* PetBeltMaker::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  if (isSpinning) return nullptr;
  previousDragPosition = worldPoint;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* PetBeltMaker::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (isSpinning) return nullptr;
  const float dx = worldPoint.x - previousDragPosition.x;
  // The step since the last pointer event counts, not the whole way from the press, so a very slow
  // drag starts nothing.
  if (std::fabs(dx) > 0.01f) StartSpin(dx > 0 ? 1 : -1);
  previousDragPosition = worldPoint;
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

// The angle is kept unwrapped, as the stopping turn runs through several full turns; it is stored
// even when there is no wheel to rotate.
void PetBeltMaker::SetWheel(float z) {
  wheelAngle = z;
  if (engine::Transform* w = rotationWheel.get()) w->SetLocalRotation(engine::Quaternion::Euler(0, 0, z));
}

void PetBeltMaker::StartSpin(int direction) {
  isSpinning = true;
  if (spinTween_) spinTween_->Kill();
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(sound, 1.0f);
  // A speed of zero or less falls back to 720 degrees a second, half a second per turn, which also
  // keeps the division below valid.
  const float speed = spinSpeed > 0 ? spinSpeed : 720.0f;
  spinTween_ = engine::DOFloat([this] { return wheelAngle; }, [this](float z) { SetWheel(z); },
                               static_cast<float>(direction) * 360.0f, 360.0f / speed)
                   ->SetEase(engine::Ease::Linear)
                   ->SetLoops(-1, engine::LoopType::Restart)
                   ->SetLink(gameObject());
  stopRoutine_.Stop();
  stopRoutine_ = StartCoroutine(StopSpinAfterDelay());
}

engine::Routine PetBeltMaker::StopSpinAfterDelay() {
  co_await engine::Wait::Seconds(spinDuration);
  // The endless spin must end first, or two tweens would both write wheelAngle.
  if (spinTween_) spinTween_->Kill();
  const int slots = numberOfSlots > 0 ? numberOfSlots : 1;
  const int a = engine::Random::Range(0, slots);
  const int b = engine::Random::Range(3, 6);
  // Whole turns don't change the slot. With 8 slots, a = 3 and b = 4 the target is -135 + 1440 =
  // 1305, which wraps to 225 and is read back as slot 5, not 3.
  const float target = -(360.0f / static_cast<float>(slots)) * static_cast<float>(a) + 360.0f * static_cast<float>(b);
  const float seconds = std::fabs(target - wheelAngle) / kStopSpeed;
  engine::Ref<PetBeltMaker> self(this);
  spinTween_ = engine::DOFloat([this] { return wheelAngle; }, [this](float z) { SetWheel(z); }, target, seconds)
                   ->SetEase(engine::Ease::OutQuart)
                   ->SetLink(gameObject())
                   ->OnComplete([self] {
                     if (PetBeltMaker* m = self.get()) m->InstanciateBelt();
                   });
}

void PetBeltMaker::InstanciateBelt() {
  const float angle = std::fmod(std::fmod(wheelAngle, 360.0f) + 360.0f, 360.0f);
  const int slot = SlotForAngle(wheelAngle, numberOfSlots);
  engine::Log::Info("Final angle: " + std::to_string(angle) + ", Slot index: " + std::to_string(slot));
  // Cleared ahead of the early returns, so a slot without a collar still leaves the wheel usable.
  isSpinning = false;
  // A short list would be read past its end: that slot makes nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= petNeckWears.size()) {
    engine::Log::Warning(GetName() + ": no collar for slot " + std::to_string(slot) + " (" +
                         std::to_string(petNeckWears.size()) + " collars for " + std::to_string(numberOfSlots) +
                         " slots)");
    return;
  }
  auto* tpl = AssetLoader::LoadAssetByGUID<Core::IObject>(petNeckWears[static_cast<size_t>(slot)]);
  if (!tpl) {
    engine::Log::Warning(GetName() + ": the collar of slot " + std::to_string(slot) + " is not in the catalogue");
    return;
  }
  lastSlot = slot;
  if (engine::Transform* p = parent.get()) {
    // Whatever still hangs under the parent is destroyed before the new collar takes its place.
    for (engine::Transform* c : p->children()) engine::Destroy(c->gameObject());
    engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), nullptr);
    copy->SetActive(true);
    copy->transform()->SetPosition(p->position());
    copy->transform()->SetRotation(p->rotation());
    auto* collar = copy->GetComponent<Core::IObject>();
    collar->SetISystem(ISystem());
    collar->SetParent(this, p);
  }
  if (engine::Transform* s = screenParent.get()) {
    for (engine::Transform* c : s->children()) engine::Destroy(c->gameObject());
    engine::SceneObject* shown = engine::Instantiate(tpl->gameObject(), s);
    shown->SetActive(true);
    shown->transform()->SetLocalPosition({0, 0, 0});
    // A picture only: nothing of it takes part in play.
    for (auto* e : shown->GetComponentsInChildren<Core::IEntity>(true)) e->SetEnabled(false);
    for (auto* c : shown->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
  }
}

// The running state is not listed here; wheelAngle comes from the wheel itself in Init.
void PetBeltMaker::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("rotationWheel", rotationWheel);
  f.ref("parent", parent);
  f.ref("screenParent", screenParent);
  f("spinSpeed", spinSpeed);
  f("spinDuration", spinDuration);
  f("petNeckWears", petNeckWears);
  f("sound", sound);
  f("numberOfSlots", numberOfSlots);
}

}  // namespace Game::Characters
