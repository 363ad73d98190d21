#include "hospital/IOStretcher.h"

#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"

namespace Game::inline Hospital {

void IOStretcher::Init() {
  IObject::Init();
  id = Core::ID::STRETCHER;
  // Let go, it rests against walls and bounds or goes through a portal.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::WALL, Core::ID::BOUNDARIES, Core::ID::PORTAL});
  if (IEBed* b = bed.get()) b->SetISystem(HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current());
}

void IOStretcher::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("bed", bed);
}

}  // namespace Game::Hospital
