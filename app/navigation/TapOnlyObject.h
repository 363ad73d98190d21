#pragma once
// Base of the scene objects that only answer taps: they stay put and never
// take the pointer, so a drag across them scrolls the view and a tap still
// reaches them.
#include "core/IObject.h"

namespace Game::inline App {

class TapOnlyObject : public Core::IObject {
 public:
  void Init() override { isStatic = true; }
  void OnReleased() override {}
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
};

}  // namespace Game::App