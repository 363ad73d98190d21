#include "props/PropsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "props/IOBall.h"
#include "props/IOBook.h"
#include "props/IOChalk.h"
#include "props/IOGraffitiSticker.h"
#include "props/IOHoverDrag.h"
#include "props/IOSprayCan.h"
#include "props/IOToyCar.h"
#include "props/IOWaterTap.h"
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

namespace Game {

void RegisterPropsComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<IOBall>();
  Register<IOBook>();
  Register<IOToyCar>();
  Register<IOWaterTap>();
  Register<IOGraffitiSticker>();
  Register<IOHoverDrag>();
  // Wall drawing tools.
  Register<IOChalk>();
  Register<IOSprayCan>();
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
  Register<IOTrolley>();
}

}  // namespace Game
