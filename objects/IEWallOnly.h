#pragma once
// A wall piece that holds nothing: a picture or clock let go on it falls to
// its foot instead of hanging there. Everything else gets the plain wall rule.
#include "core/surfaces/IEWall.h"

namespace Game::inline Objects {

class IEWallOnly : public Core::IEWall {
  ENGINE_COMPONENT(IEWallOnly)
 public:
  bool OnHandleInteractee(Core::IObject* interactee) override;
};

}  // namespace Game::Objects