#pragma once
// The room's one floor and the last taker of every release: whatever no other
// entity took is set down here at its pseudo-depth. It also keeps the room
// whole: an object let go outside the scene's sides or below its bottom is
// brought back in.
#include "core/surfaces/IEGround.h"

namespace Core {

class IEMainGround : public IEGround {
  ENGINE_COMPONENT(IEMainGround)
 public:
  // Scene bounds, fixed at initialisation.
  float leftLimit = 0;
  float rightLimit = 0;
  float bottomLimit = 0;
  // Set by the latest drop that had to be pulled up from below the scene;
  // its finishing move then releases the object again.
  bool wasPlacedOutsideScene = false;

  // How far above the scene's bottom a pulled-up object ends.
  static constexpr float kBottomClearance = 0.1f;

  void Init() override;
  // Accepts every object.
  bool OnHandleInteractee(IObject* interactee) override;
  void OnReachingNewPosition(IObject* interactee);
};

}  // namespace Core
