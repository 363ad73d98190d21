#pragma once
// Raises its event when an animation event or a control calls DoAction.
#include "engine/core/Component.h"
#include "hospital/BoundEvent.h"

namespace Game::inline Hospital {

class PointerEventAction : public engine::Component {
  ENGINE_COMPONENT(PointerEventAction)
 public:
  BoundEvent pointerEvent;

  void DoAction() { pointerEvent.Raise(GetName()); }
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
