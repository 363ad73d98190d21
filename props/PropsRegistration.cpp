/*
 * Hands the props' component types to the engine's component registry, with one explicit template
 * call per type in a single function that does its work once. The calls name real classes, so the
 * headers that define them are included above, and the list and the includes grow together. The
 * function makes no component and keeps no state beyond its flag. An abstract base such as
 * WearHanger has no line, since it can't be made by itself.
 */
#include "props/PropsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "props/mechanics/IOBall.h"
#include "props/mechanics/IESlide.h"
#include "props/mechanics/IOBounceArea.h"
#include "props/mechanics/IOSeeSaw.h"
#include "props/aquarium/Fish.h"
#include "props/aquarium/FishBag.h"
#include "props/aquarium/FishMachine.h"
#include "props/aquarium/FishMachineControl.h"
#include "props/aquarium/Hamster.h"
#include "props/aquarium/IEFishTank.h"
#include "props/aquarium/IOAquarium.h"
#include "props/aquarium/IOHamsterApparatus.h"
#include "props/aquarium/Turtle.h"
#include "props/kitchen/IOPlate.h"
#include "props/mechanics/IOAnalogClock.h"
#include "props/mechanics/IOFloorButton.h"
#include "props/mechanics/IOLocker.h"
#include "props/mechanics/IOSculpture.h"
#include "props/mechanics/IOTargetPractice.h"
#include "props/mechanics/IOWaterGun.h"
#include "props/mechanics/LockerKey.h"
#include "props/mechanics/IOAnimatedObjectSpawner.h"
#include "props/mechanics/IOGiftBox.h"
#include "props/mechanics/IOInstaniateOnTap.h"
#include "props/mechanics/IOPackingArea.h"
#include "props/mechanics/IOSanta.h"
#include "props/mechanics/IOSpawnerArrow.h"
#include "props/mechanics/IOTicketMachineAdvance.h"
#include "props/IOBook.h"
#include "props/IOChalk.h"
#include "props/IOGraffitiSticker.h"
#include "props/IOHoverDrag.h"
#include "props/IOSprayCan.h"
#include "props/IOToyCar.h"
#include "props/IOWaterTap.h"
#include "props/farm/AlphaOnGrow.h"
#include "props/farm/GroundSprinkler.h"
#include "props/farm/IEGrowableField.h"
#include "props/farm/IOHarvestField.h"
#include "props/farm/IOPipeLine.h"
#include "props/farm/IOPlant.h"
#include "props/farm/IORootPlant.h"
#include "props/farm/IOSeed.h"
#include "props/farm/IOSeedPacket.h"
#include "props/farm/IOShovel.h"
#include "props/farm/IOSprinkler.h"
#include "props/farm/ScaleOnGrow.h"
#include "props/farm/WateringCan.h"
#include "props/music/DancePlatform.h"
#include "props/music/IEDanceArea.h"
#include "props/music/IEDancePlatform.h"
#include "props/music/IELightController.h"
#include "props/music/IOMusicButton.h"
#include "props/music/IOMusicDanceController.h"
#include "props/music/IOPiano.h"
#include "props/music/IORadio.h"
#include "props/music/IOStageInstrument.h"
#include "props/music/InstrumentDance.h"
#include "props/music/PianoKey.h"
#include "props/scene/CloudsMoveEffect.h"
#include "props/scene/InSceneDayNightTransition.h"
#include "props/scene/OnActionCameraShake.h"
#include "props/scene/IOHanger.h"
#include "props/scene/IOObstructTapInput.h"
#include "props/scene/OnTapRevealUFOBed.h"
#include "props/scene/PlayAnimation.h"
#include "props/scene/PlayCharacterAnimationSound.h"
#include "props/scene/ScaleObjectActionOnTap.h"
#include "props/scene/TapActionButton.h"
#include "props/IEBodywearHanger.h"
#include "props/IEGreenRoom.h"
#include "props/IEHeadWearHanger.h"
#include "props/IETattooMachine.h"
#include "props/IEToggleButtonGroup.h"
#include "props/IETowelHanger.h"
#include "props/IEWigHanger.h"
#include "props/IODrawingBoard.h"
#include "props/IOPaintBottle.h"
#include "props/IOStickyBoard.h"
#include "props/IOStickyObject.h"
#include "props/IOToggleButton.h"
#include "props/PaintColorButton.h"
#include "props/Paintable.h"
#include "props/mechanics/ClampedDraggableObject.h"
#include "props/mechanics/ClampedRotatingObject.h"
#include "props/mechanics/DragLamp.h"
#include "props/mechanics/IOConveyorBelt.h"
#include "props/mechanics/IOJailDoor.h"
#include "props/mechanics/IORotateOnDrag.h"
#include "props/mechanics/IOTrolley.h"
#include "props/mechanics/LeverDragAction.h"
#include "props/mechanics/RotateTowardsPoint.h"
#include "props/mechanics/RotatingWheel.h"

namespace Game::inline Props {

// A new prop component needs two edits here: its header among the includes and a Register line
// below. Writing ENGINE_COMPONENT in the class does not add it to this list, and neither does
// deriving from a class that is already listed.
void RegisterPropsComponents() {
  // The flag starts as a constant, so it is ready before any start-up code runs and keeps its
  // value between calls. It is a plain bool with no lock, so calls must not overlap on different
  // threads.
  static bool done = false;
  if (done) return;
  // Raised before the list runs, not after it: a call that arrives while the list is still being
  // worked through returns at once and does not register the same types twice. Three calls in a
  // row give one pass, the second and third leaving at the check above.
  done = true;
  using engine::ComponentRegistry::Register;
  // The type travels as a template argument and no object is passed, so no prop has to exist yet.
  // No call here uses the result of another.
  Register<IOBall>();
  Register<IOSeeSaw>();
  Register<IOBounceArea>();
  Register<IESlide>();
  Register<IOBook>();
  // The car is also an IFurnitureCarrier, but that interface gets no line here: what is registered
  // is the component class that implements it.
  Register<IOToyCar>();
  // This class adds little to IOSimpleTap, its id and IsRunning, yet it is a component type of its
  // own and so needs its own line.
  Register<IOWaterTap>();
  Register<IOGraffitiSticker>();
  Register<IOHoverDrag>();
  // Things that make new things: dispenser, tap toy, gifts, Santa, tickets.
  Register<IOAnimatedObjectSpawner>();
  Register<IOInstaniateOnTap>();
  Register<IOGiftBox>();
  Register<IOPackingArea>();
  Register<IOSanta>();
  Register<IOSpawnerArrow>();
  Register<IOTicketMachineAdvance>();
  // Wall drawing tools.
  Register<IOChalk>();
  Register<IOSprayCan>();
  // Canteen, aquarium and small animals.
  Register<IOPlate>();
  // A Fish holds a reference to an IEFishTank and measures its swim limits from the tank's
  // position, so the two types belong in the list together, although a Fish without a tank still
  // swims.
  Register<Fish>();
  Register<FishBag>();
  Register<FishMachine>();
  Register<FishMachineControl>();
  Register<IEFishTank>();
  Register<IOAquarium>();
  Register<Hamster>();
  Register<Turtle>();
  Register<IOHamsterApparatus>();
  // Workshop toys.
  Register<IOLocker>();
  Register<LockerKey>();
  Register<IOAnalogClock>();
  Register<IOSculpture>();
  Register<IOTargetPractice>();
  Register<IOWaterGun>();
  Register<IOFloorButton>();
  // The garden: plots and plants, seed beds, tools, the ground sprinkler and its pipe.
  Register<IEGrowableField>();
  Register<IOPlant>();
  Register<IORootPlant>();
  Register<IOSeedPacket>();
  Register<IOHarvestField>();
  Register<IOSeed>();
  Register<WateringCan>();
  Register<IOSprinkler>();
  Register<IOShovel>();
  Register<GroundSprinkler>();
  Register<IOPipeLine>();
  Register<ScaleOnGrow>();
  Register<AlphaOnGrow>();
  // The music room: dance, piano, radio and lights.
  Register<IOMusicButton>();
  Register<IOMusicDanceController>();
  Register<IEDancePlatform>();
  Register<IEDanceArea>();
  Register<DancePlatform>();
  Register<PianoKey>();
  Register<IOPiano>();
  Register<IORadio>();
  Register<IELightController>();
  // Scene dressing.
  Register<TapActionButton>();
  Register<CloudsMoveEffect>();
  Register<InSceneDayNightTransition>();
  Register<OnActionCameraShake>();
  Register<OnTapRevealUFOBed>();
  Register<PlayAnimation>();
  Register<PlayCharacterAnimationSound>();
  Register<ScaleObjectActionOnTap>();
  Register<IOObstructTapInput>();
  Register<IOHanger>();
  Register<InstrumentDance>();
  Register<IOStageInstrument>();
  // Wardrobe fixtures, the changing booth and the tattoo station.
  Register<IEBodywearHanger>();
  Register<IEHeadWearHanger>();
  Register<IETowelHanger>();
  Register<IEWigHanger>();
  // PaintColorButton, further down, derives from this class and still has its own line, because
  // nothing here follows inheritance.
  Register<IOToggleButton>();
  Register<IEToggleButtonGroup>();
  Register<IEGreenRoom>();
  Register<IETattooMachine>();
  // The drawing board and its pots, colour buttons and pin board.
  Register<IODrawingBoard>();
  // The layer a Paintable builds at run time is a bare scene node with the engine's
  // SpriteRenderer, so it brings no further prop type to this list.
  Register<Paintable>();
  Register<PaintColorButton>();
  Register<IOPaintBottle>();
  Register<IOStickyBoard>();
  Register<IOStickyObject>();
  // Drags along a track or round a centre, belts and trolleys.
  Register<ClampedDraggableObject>();
  Register<ClampedRotatingObject>();
  Register<RotatingWheel>();
  Register<IOJailDoor>();
  Register<IORotateOnDrag>();
  Register<LeverDragAction>();
  Register<RotateTowardsPoint>();
  Register<DragLamp>();
  Register<IOConveyorBelt>();
  // Nothing compares this list with the includes: a header added without its Register line still
  // compiles, and this function then leaves that type out.
  Register<IOTrolley>();
}

}  // namespace Game::Props
