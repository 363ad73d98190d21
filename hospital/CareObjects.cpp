#include "hospital/CareObjects.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Hospital {

using Core::ID;

namespace {
// The seat or bed a carrier brings joins the room with it.
void JoinParts(Core::IObject* carrier) {
  Core::InteractiveSystem* room = carrier->HeldSystem();
  if (!room) return;
  for (Core::IEntity* part : carrier->GetComponentsInChildren<Core::IEntity>(true))
    if (part != carrier && !part->HeldSystem()) part->SetISystem(room);
}
}  // namespace

void IOWheelChair::Init() {
  IObject::Init();
  id = ID::WHEELCHAIR;
  // Like the stretcher it stands only on walls and the room's edges, and
  // rides in the lift.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::WALL, ID::BOUNDARIES, ID::PORTAL});
  JoinParts(this);
}

void IOStretcher::Init() {
  IObject::Init();
  id = ID::STRETCHER;
  onReleaseFilter.AddInteractors({ID::PORTAL});
  JoinParts(this);
}

void IODoughMaker::Init() {
  IObject::Init();
  id = ID::DOUGHMAKER;
}

void IODoughMaker::SetIngredients(Core::IEntity* entity) {
  if (!entity || isMixed) return;
  switch (entity->MergeId) {
    case ID::MergeID::BEATER:
      if (!mixing_.IsRunning()) mixing_ = StartCoroutine(Mix());
      break;
    case ID::MergeID::FLOUR:
      hasFlour = true;
      if (!flourGrown_) {
        flourGrown_ = true;
        flour_ = StartCoroutine(Grow(flourSprite));
      }
      break;
    case ID::MergeID::WATERJUG:
      hasWater = true;
      if (!waterGrown_) {
        waterGrown_ = true;
        water_ = StartCoroutine(Grow(waterSprite));
      }
      break;
    case ID::MergeID::OIL: hasOil = true; break;
    default: break;
  }
}

void IODoughMaker::StopMixing(Core::IEntity* entity) {
  if (!entity) return;
  auto stop = [](engine::RoutineHandle& h) {
    h.Stop();
    h = engine::RoutineHandle();
  };
  switch (entity->MergeId) {
    case ID::MergeID::WATERJUG: stop(water_); break;
    case ID::MergeID::FLOUR: stop(flour_); break;
    case ID::MergeID::BEATER: stop(mixing_); break;
    default: break;
  }
}

engine::Routine IODoughMaker::Mix() {
  co_await engine::Wait::Seconds(mixTime);
  if (hasFlour && hasWater) isMixed = true;
}

engine::Routine IODoughMaker::Grow(engine::Ref<engine::Transform> sprite) {
  if (engine::Transform* t = sprite.get()) {
    t->SetLocalScale({0, 0, 1});
    engine::DOScale(t, 1.0f, growTime);
  }
  co_await engine::Wait::Seconds(growTime);
}

void IODoughMaker::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("mixTime", mixTime);
  f("growTime", growTime);
  f.ref("flourSprite", flourSprite);
  f.ref("waterSprite", waterSprite);
}

void IEMedicineScanner::Init() { id = ID::MEDICINESCANNER; }

void IEMedicineScanner::ScanItem() {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* sounds = room ? room->Audio() : SoundManager::Instance()) sounds->PlayOneShot(scanningSound, 1);
}

void IEMedicineScanner::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("scanningSound", scanningSound);
}

}  // namespace Game::Hospital