#pragma once
// The master palette's toggle at the right edge: a tap slides it in or out.
#include "core/IObject.h"

namespace Game {

class MasterPalette;

class MasterPaletteButton : public Core::IObject {
  ENGINE_COMPONENT(MasterPaletteButton)
 public:
  engine::Ref<MasterPalette> palette;

  void Init() override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
