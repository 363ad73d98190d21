/*
 * Registers the seating components once, however often it is called. The group type is added only
 * if the registry lacks its type name, so this can follow RegisterObjectsComponents, which
 * registers that type without asking.
 */
#include "objects/SeatingRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "objects/IEBed.h"
#include "objects/IOAnimatedChair.h"
#include "objects/IOCeilingMountWrapper.h"
#include "objects/IOChair.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/IOWrapper.h"
#include "objects/RestPoint.h"
#include "objects/SleepPoint.h"

namespace Game::inline Objects {

void RegisterSeatingComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<IOChair>();
  Register<IOAnimatedChair>();
  Register<RestPoint>();
  Register<IEBed>();
  Register<SleepPoint>();
  Register<IOSimpleAdvanced>();
  // Groups are recognised by chairs and beds; nobody else registers the seam yet.
  if (!engine::ComponentRegistry::IsRegistered(IOWrapper::kTypeName)) Register<IOWrapper>();
  Register<IOCeilingMountWrapper>();
}

}  // namespace Game::Objects
