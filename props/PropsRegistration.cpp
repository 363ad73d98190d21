#include "props/PropsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "props/mechanics/IOBall.h"
#include "props/mechanics/IESlide.h"
#include "props/mechanics/IOBounceArea.h"
#include "props/mechanics/IOSeeSaw.h"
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

namespace Game {

void RegisterPropsComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<IOBall>();
  Register<IOSeeSaw>();
  Register<IOBounceArea>();
  Register<IESlide>();
  Register<IOBook>();
  Register<IOToyCar>();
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
}

}  // namespace Game
