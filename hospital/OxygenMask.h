#pragma once
// The oxygen mask on its hook: the finger carries it only within
// `moveRadius` of the hook; put on a patient's mouth it is worn and cures the
// oxygen thought, let go anywhere else (or pulled off by moving its wearer
// too far) it springs back to the hook.
#include "characters/wearables/wear/MaskWear.h"
#include "engine/core/Object.h"

namespace Game::inline Hospital {

class IObjectHolder;

class OxygenMask : public MaskWear {
  ENGINE_COMPONENT(OxygenMask)
 public:
  // --- authored ---
  // None: the hook it was first found on.
  engine::Ref<IObjectHolder> maskHolder;
  float moveRadius = 3;

  bool IsOxygenMask() const override { return true; }
  // Hands the mask to its hook; false when the hook would not take it.
  bool BackToHolder();

  void IUpdate() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void FindHolder();
  bool OutOfReach() const;
};

}  // namespace Game::Hospital
