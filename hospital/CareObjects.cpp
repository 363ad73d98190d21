#include "hospital/CareObjects.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"

namespace Game {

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

void IEMedicineScanner::Init() { id = ID::MEDICINESCANNER; }

void IEMedicineScanner::ScanItem() {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* sounds = room ? room->Audio() : SoundManager::Instance()) sounds->PlayOneShot(scanningSound, 1);
}

void IEMedicineScanner::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("scanningSound", scanningSound);
}

}  // namespace Game
