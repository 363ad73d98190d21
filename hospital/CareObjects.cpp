#include "hospital/CareObjects.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IObjectHolder.h"
#include "objects/IEBed.h"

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

IEBed* IOStretcher::Bed() {
  if (!bed.get()) bed = GetComponentInChildren<IEBed>(true);
  return bed.get();
}

void IOStretcher::Init() {
  IObject::Init();
  id = ID::STRETCHER;
  // Let go, it stands against walls and the room's edges, rides a portal,
  // or goes back into its place in the ambulance (without that, one taken
  // out could never return and the ambulance would never leave again).
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::WALL, ID::BOUNDARIES, ID::PORTAL, ID::OBJECTHOLDER});
  Bed();
  JoinParts(this);
}

void IOStretcher::OnReleased() {
  if (!IsSelected() && dynamic_cast<IObjectHolder*>(Parent())) return;
  IObject::OnReleased();
}

void IOStretcher::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("bed", bed);
}

void IEMedicineScanner::Init() { id = ID::MEDICINESCANNER; }

void IEMedicineScanner::ScanItem() {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* sounds = room ? room->Audio() : SoundManager::Instance()) sounds->PlayOneShot(scanningSound, 1);
}

bool IEMedicineScanner::OnHoverEnterInteractee(Core::IObject*) {
  ScanItem();
  return true;
}

void IEMedicineScanner::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("scanningSound", scanningSound);
}

}  // namespace Game::Hospital