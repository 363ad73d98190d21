#pragma once
// A pulled tooth: held at a mouth it opens it, dropped on a character's
// mouth it is swallowed.
#include "characters/ITooth.h"
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

class IOTooth : public IOSimple, public ITooth {
  ENGINE_COMPONENT(IOTooth)
 public:
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
};

}  // namespace Game::Hospital