#include "props/PropsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "props/mechanics/IOBall.h"
#include "props/mechanics/IESlide.h"
#include "props/mechanics/IOBounceArea.h"
#include "props/mechanics/IOSeeSaw.h"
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
  // Wall drawing tools.
  Register<IOChalk>();
  Register<IOSprayCan>();
}

}  // namespace Game
