#pragma once
// The room's one floor and the last taker of every release: whatever no other
// entity took is set down here at the pseudo-depth of its height on screen,
// so objects standing lower are drawn in front of those standing higher.
#include "core/IEntity.h"

namespace Core {

class IEMainGround : public IEntity {
  ENGINE_COMPONENT(IEMainGround)
 public:
  // The floor area (world units) and the depth range it spreads over.
  float width = 50;
  float height = 50;
  float depth = 50;
  // The z of an object standing on the ground's bottom edge.
  float startZ = 0;

  void Init() override;
  // Accepts every object: the room must never lose one.
  bool OnHandleInteractee(IObject* interactee) override;
  virtual float GetZOrder(float bottom);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
