#pragma once
// A group that hangs from the top of the view (a ceiling lamp). While moved
// it stays inside the view and the scrolling area; dropped anywhere below
// the top it springs back up. Beds let it pass instead of stopping it.
#include "objects/IOWrapper.h"

namespace Game::inline Objects {

class IOCeilingMountWrapper : public IOWrapper {
  ENGINE_COMPONENT(IOCeilingMountWrapper)
 public:
  // Depth it hangs at.
  static constexpr float kHangZ = -22.0f;

  // Lowest and highest centre heights that stay in view.
  float yMin = -15;
  float yMax = 0;
  // Half the height of the main collider: how far above yMax it may go.
  float _VerticalRange = 1;
  // Centre x range inside the scrolling area.
  float leftLimit = -1e9f;
  float rightLimit = 1e9f;

  void Init() override;
  // Replaces the base filter: clamped into the view, at the hanging depth.
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnReleased() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
};

}  // namespace Game::Objects