#pragma once
// The virus machine's blood-sample handle on its rack: the finger carries it
// only within `moveRadius` of the rack; put into a patient's hand it starts
// the machine's analysis, let go anywhere else (or pulled off by moving the
// patient too far) it goes back to the rack.
#include "core/IObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Hospital {

class IEVirusMachine;
class IObjectHolder;

class IOVirusMachineHandle : public Core::IObject {
  ENGINE_COMPONENT(IOVirusMachineHandle)
 public:
  static constexpr float kToHandSeconds = 0.5f;

  // --- authored ---
  engine::Ref<IObjectHolder> handleHolder;
  float moveRadius = 3;
  std::string attachSound = "sfx_Band Wrap";
  engine::Ref<IEVirusMachine> machine;
  engine::Vector3 localPositionInHand{0, 0, 0};
  float rotationInHand = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  // Just above the hand holding it.
  void SetSortingOrder(int order);
  bool IsHeldByPatient() const;

  void Init() override;
  void IUpdate() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void FindRack();
  void BackToHolder();
  bool OutOfReach() const;
  int restingOrder_ = 0;
};

}  // namespace Game::Hospital
