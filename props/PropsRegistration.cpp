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
}

}  // namespace Game
