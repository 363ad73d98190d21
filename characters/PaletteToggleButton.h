#pragma once
// A palette's toggle: a tap opens or closes the palette it names (any
// palette that takes the "TogglePalette" message: the expression strip, the
// master palette).
#include "core/IObject.h"

namespace Game::inline Characters {

class PaletteToggleButton : public Core::IObject {
  ENGINE_COMPONENT(PaletteToggleButton)
 public:
  engine::Ref<Core::IObject> palette;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters