#pragma once
// A counter a pet lies down on to rest: it stands the pet on the counter and
// plays its resting clip (unless the pet is shivering).
#include "core/surfaces/IECounterStandingSurface.h"

namespace Game::inline Characters {

class IEPetRestSurface : public Core::IECounterStandingSurface {
  ENGINE_COMPONENT(IEPetRestSurface)
 public:
  static constexpr const char* kRestAnimation = "Sleeping_Dog";
  bool OnHandleInteractee(Core::IObject* interactee) override;
};

}  // namespace Game::Characters