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
  // Wardrobe fixtures, the changing booth and the tattoo station.
  Register<IEBodywearHanger>();
  Register<IEHeadWearHanger>();
  Register<IETowelHanger>();
  Register<IEWigHanger>();
  Register<IOToggleButton>();
  Register<IEToggleButtonGroup>();
  Register<IEGreenRoom>();
  Register<IETattooMachine>();
  // The drawing board and its pots, colour buttons and pin board.
  Register<IODrawingBoard>();
  Register<Paintable>();
  Register<PaintColorButton>();
  Register<IOPaintBottle>();
  Register<IOStickyBoard>();
  Register<IOStickyObject>();
}

}  // namespace Game
