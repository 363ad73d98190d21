#include "objects/ObjectsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOEatable.h"
#include "objects/IOSimple.h"
#include "objects/IOStack.h"
#include "objects/IOWrapper.h"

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
  // Piles and food.
  Register<IOStack>();
  Register<IOEatable>();
}

}  // namespace Game
