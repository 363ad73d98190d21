#include "objects/ObjectsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "objects/IEObstructArea.h"
#include "objects/IEObstructWall.h"
#include "objects/IETable.h"
#include "objects/IEWallOnly.h"
#include "objects/IOBasket.h"
#include "objects/IOContainer.h"
#include "objects/IODoorBasket.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOEatable.h"
#include "objects/IOSimple.h"
#include "objects/IOStack.h"
#include "objects/IOWrapper.h"
#include "objects/SideWall.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOBag.h"
#include "objects/IOInstantiate.h"
#include "objects/IOMixerColored.h"
#include "objects/IOSimpleTap.h"
// Toys, gadgets and play receivers.
#include "objects/IETrampoline.h"
#include "objects/IOBasketBallGame.h"
#include "objects/IOHoverModify.h"
#include "objects/IOButterfly.h"
#include "objects/IOBalloon.h"
#include "objects/IOMagnifyingGlass.h"
#include "objects/IODrone.h"
#include "objects/DroneJoystick.h"
#include "objects/Drawable.h"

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
  // Drop catchers: blocking areas, wall pieces, side walls, tables.
  Register<IEObstructArea>();
  Register<IEWallOnly>();
  Register<IEObstructWall>();
  Register<SideWall>();
  Register<IETable>();
  Register<IOContainer>();
  Register<IOBasket>();
  Register<IODoorBasket>();
  // Piles and food.
  Register<IOStack>();
  Register<IOEatable>();
  // Tap-state objects.
  Register<IOSimpleTap>();
  Register<IOMixerColored>();
  Register<IOAnimatedDoor>();
  Register<IOBag>();
  Register<IOInstantiate>();
  // Toys, gadgets and play receivers.
  Register<IETrampoline>();
  Register<IOBasketBallGame>();
  Register<IOHoverModify>();
  Register<IOButterfly>();
  Register<IOBalloon>();
  Register<IOMagnifyingGlass>();
  Register<IODrone>();
  Register<DroneJoystick>();
  Register<Drawable>();
}

}  // namespace Game
