/*
 * Makes the object component types known to the engine's component registry, one Register call per
 * type. A function-local flag lets the work happen on the first call only. The statements do not
 * use each other's results, so the grouping is for the reader. The group type is shared with
 * RegisterSeatingComponents, which matters for the order in which the two functions are called.
 */
#include "objects/ObjectsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "objects/IEObstructArea.h"
#include "objects/IEObstructWall.h"
#include "objects/IETable.h"
#include "objects/IEWallOnly.h"
#include "objects/IOBasket.h"
#include "objects/IOCamera.h"
#include "objects/IOContainer.h"
#include "objects/IODoorBasket.h"
#include "objects/IODustbin.h"
#include "objects/IODustbinTop.h"
#include "objects/IOEatable.h"
#include "objects/IOPhoto.h"
#include "objects/IOSimple.h"
#include "objects/IOStack.h"
#include "objects/IOWrapper.h"
#include "objects/SideWall.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOBag.h"
#include "objects/IOInstantiate.h"
#include "objects/IOMixerColored.h"
#include "objects/IOSimpleTap.h"
#include "objects/IOCupboardFront.h"
#include "objects/IODoor.h"
#include "objects/IODoorShelf.h"
#include "objects/IODrawer.h"
#include "objects/IOObstructTouchWall.h"
#include "objects/IEStove.h"
#include "objects/IELiquidDispenser.h"
#include "objects/IOBabyMilkBottle.h"
#include "objects/IOBottle.h"
#include "objects/IOGlass.h"
#include "objects/IOLadle.h"
#include "objects/IOLiquidCarrier.h"
#include "objects/IOLiquidFiller.h"
#include "objects/IOOven.h"
#include "objects/IOPacket.h"
#include "objects/IOUtensils.h"
// Day and night, lamps, clocks; animals and notifiers.
#include "objects/AnimalObject.h"
#include "objects/BgBuildingLights.h"
#include "objects/ClockHands.h"
#include "objects/IEClock.h"
#include "objects/IODayNight.h"
#include "objects/IOLightTap.h"
#include "objects/NotifyOnTap.h"
#include "objects/SimpleLight.h"
#include "objects/TimeClock.h"
// Toys, gadgets and play receivers.
#include "objects/IETrampoline.h"
#include "objects/IOBasketBallGame.h"
#include "objects/IOHoverModify.h"
#include "objects/IOButterfly.h"
#include "objects/DigitDisplay.h"
#include "objects/IOBalloon.h"
#include "objects/IOMagnifyingGlass.h"
#include "objects/IODrone.h"
#include "objects/DroneJoystick.h"
#include "objects/Drawable.h"

namespace Game::inline Objects {

void RegisterObjectsComponents() {
  // The flag keeps its value between calls: the first call finds false and goes on, and later ones
  // return at the next line. It is a plain bool without a lock, so two threads must not make the
  // first call together.
  static bool done = false;
  if (done) return;
  // Set before the first Register, so a call made from within the registration would also return
  // at once.
  done = true;
  using engine::ComponentRegistry::Register;
  // Register takes the type as a template argument, so a new kind needs both its header above and
  // a line in this list.
  Register<IOSimple>();
  Register<IOCamera>();
  Register<IOPhoto>();
  Register<IODustbin>();
  Register<IODustbinTop>();
  // This line does not ask whether the group type is already there, but RegisterSeatingComponents
  // does. Calling this function first therefore registers the type once.
  Register<IOWrapper>();
  // Drop catchers: blocking areas, wall pieces, side walls, tables.
  Register<IEObstructArea>();
  Register<IEWallOnly>();
  Register<IEObstructWall>();
  Register<SideWall>();
  // IOWrapper keeps tables, baskets and tap-state objects in the room in build mode. The chairs
  // and beds it also tests for are registered by RegisterSeatingComponents.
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
  // Cupboard doors, drawers and what sits behind them; the touch-passing
  // wall piece.
  Register<IOCupboardFront>();
  Register<IODoor>();
  Register<IODrawer>();
  Register<IODoorShelf>();
  Register<IOObstructTouchWall>();
  // Liquids and cooking.
  Register<IOLiquidFiller>();
  Register<IOGlass>();
  Register<IOBottle>();
  Register<IOBabyMilkBottle>();
  Register<IELiquidDispenser>();
  Register<IOLiquidCarrier>();
  Register<IOLadle>();
  // A utensil accepts a dropped object only if it casts to IOEatable, so cooking relies on that
  // kind being registered as well.
  Register<IOUtensils>();
  Register<IEStove>();
  Register<IOOven>();
  Register<IOPacket>();
  // Day and night, lamps, clocks; animals and notifiers.
  Register<IODayNight>();
  Register<IOLightTap>();
  // The light looks up its IODayNight through the room when it initialises, so the order of these
  // two registrations does not matter to it.
  Register<SimpleLight>();
  Register<BgBuildingLights>();
  Register<TimeClock>();
  Register<IEClock>();
  Register<ClockHands>();
  Register<AnimalObject>();
  Register<NotifyOnTap>();
  // Toys, gadgets and play receivers.
  Register<IETrampoline>();
  Register<IOBasketBallGame>();
  Register<IOHoverModify>();
  Register<IOButterfly>();
  Register<DigitDisplay>();
  Register<IOBalloon>();
  Register<IOMagnifyingGlass>();
  Register<IODrone>();
  Register<DroneJoystick>();
  Register<Drawable>();
}

}  // namespace Game::Objects
