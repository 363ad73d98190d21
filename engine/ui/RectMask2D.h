#pragma once
// Clips the children of its object to its rect, without needing a graphic.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
  ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
