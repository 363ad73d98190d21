#include "objects/ObjectsRegistration.h"

#include "creators/scene/SceneCreatorPalette.h"
#include "engine/scene/ComponentRegistry.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOSimple.h"

namespace Game {

void RegisterObjectsComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<IOSimple>();
  Register<IODustbin>();
  Register<IODustbinTop>();
  Register<SceneCreatorPalette>();
}

}  // namespace Game
