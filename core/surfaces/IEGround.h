#pragma once
// A floor area with pseudo-depth. It leaves a dropped object where it is and
// only sets its z from how high the object's bottom stands within the area:
// objects standing lower on the screen are drawn in front of those higher up.
#include "core/surfaces/IEGroundSurface.h"

namespace Core {

class IEGround : public IEGroundSurface {
  ENGINE_COMPONENT(IEGround)
 public:
  // Authored: the area (world units) and the depth it spreads over. A depth
  // of 0 or less means "as deep as the authored collider is tall".
  float width = 50;
  float height = 50;
  float depth = 50;
  // The z of an object standing on the ground's bottom edge.
  float startZ = 0;

  // Floor mounts (rugs) draw behind everything standing on the floor.
  static constexpr float kFloorMountOffset = 10.0f;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  bool HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) override;
  bool OnHandleInteracteeFromTop(IObject* interactee, engine::Vector3 hitPoint) override;
  // Not clamped: above the area the value keeps growing.
  virtual float GetZOrder(float bottom);

  void SerializeFields(engine::Fields& f) override;

 protected:
  // True for the room's main ground, which takes every object.
  bool IsMainGround();
};

}  // namespace Core
