#pragma once
// A fixed prop that is only ever tapped: it never takes a finger, so it is
// never dragged and never resolved on release.
#include "core/IObject.h"

namespace Game::inline Props {

class IOTapOnly : public Core::IObject {
 public:
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
};

}  // namespace Game::Props