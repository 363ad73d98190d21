#pragma once
// A sticker stencil for wall paint: an ordinary prop that may also be dropped
// on a paintable wall. Its sprite's transparent pixels let the paint through.
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOGraffitiSticker : public IOSimple {
  ENGINE_COMPONENT(IOGraffitiSticker)
 public:
  void Init() override;
};

}  // namespace Game::Props