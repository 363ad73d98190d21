#include "objects/ObjectsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOSimple.h"
#include "objects/IOWrapper.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOBag.h"
#include "objects/IOInstantiate.h"
#include "objects/IOMixerColored.h"
#include "objects/IOSimpleTap.h"

namespace Game {

void RegisterObjectsComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<IOSimple>();
  Register<IODustbin>();
  Register<IODustbinTop>();
  Register<IOWrapper>();
  // Tap-state objects.
  Register<IOSimpleTap>();
  Register<IOMixerColored>();
  Register<IOAnimatedDoor>();
  Register<IOBag>();
  Register<IOInstantiate>();
}

}  // namespace Game
