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
#include "props/music/DancePlatform.h"
#include "props/music/IEDanceArea.h"
#include "props/music/IEDancePlatform.h"
#include "props/music/IELightController.h"
#include "props/music/IOMusicButton.h"
#include "props/music/IOMusicDanceController.h"
#include "props/music/IOPiano.h"
#include "props/music/IORadio.h"
#include "props/music/PianoKey.h"
#include "props/scene/CloudsMoveEffect.h"
#include "props/scene/InSceneDayNightTransition.h"
#include "props/scene/OnActionCameraShake.h"
#include "props/scene/TapActionButton.h"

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
}

}  // namespace Game
