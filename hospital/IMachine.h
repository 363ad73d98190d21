#pragma once
// A large machine the station's platform can carry (the virus analysis
// machine, the mood machine, the X-ray stand). It adds nothing to an object:
// it only marks what a platform may swap in and out.
#include "core/IObject.h"

namespace Game::inline Hospital {

class IMachine : public Core::IObject {
  ENGINE_COMPONENT(IMachine)
};

}  // namespace Game::Hospital
