#pragma once
// A sticker stencil for wall paint: an ordinary prop that may also be dropped
// on a paintable wall. Its sprite's transparent pixels let the paint through.
#include "core/IObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class IOGraffitiSticker : public Core::IObject {
  ENGINE_COMPONENT(IOGraffitiSticker)
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Init() override;
};

}  // namespace Game
