#pragma once
// A see-through sheet laid over part of a room to keep fingers off what lies
// behind it (a booth while it swaps its interior). Taps stop at it; a press
// either goes on below or, with blockAllInputs, pans the room instead.
#include "core/IObject.h"

namespace Game::inline Props {

class IOObstructTapInput : public Core::IObject {
  ENGINE_COMPONENT(IOObstructTapInput)
 public:
  // --- authored ---
  // Presses go to the scrolling layer rather than to what lies below.
  bool blockAllInputs = false;

  void Init() override;
  // Nothing can be dropped onto it and it never takes a finger itself.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  // Always true: the tap goes no further.
  bool OnTap(engine::Vector2, int) override { return true; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props