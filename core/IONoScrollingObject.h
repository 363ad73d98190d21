#pragma once
// The scrolling layer of a room whose view never moves: it takes no touches
// and keeps its starting (or restored) camera position.
#include "core/IOScrollingObject.h"

namespace Core {

class IONoScrollingObject : public IOScrollingObject {
  ENGINE_COMPONENT(IONoScrollingObject)
 public:
  void Init() override;
  void IUpdate() override {}
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  bool OnTap(engine::Vector2, int) override { return false; }
};

}  // namespace Core
