#pragma once
// A colour button beside a drawing board: tapped, the finger paints in the
// colour of the button's own sprite.
#include "props/IOToggleButton.h"

namespace Game::inline Props {

class IODrawingBoard;

class PaintColorButton : public IOToggleButton {
  ENGINE_COMPONENT(PaintColorButton)
 public:
  engine::Ref<IODrawingBoard> drawingBoard;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props