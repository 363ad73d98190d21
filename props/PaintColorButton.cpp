/*
 * Passes the colour of the button's own sprite to the linked drawing board on a tap.
 */
#include "props/PaintColorButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/IODrawingBoard.h"

namespace Game::inline Props {

void PaintColorButton::Init() {
  IOToggleButton::Init();
  onClickEvent.AddListener([this](TapData) {
    // Both are looked up at tap time, so a later recolouring counts; if either is missing, the tap
    // changes no colour.
    IODrawingBoard* board = drawingBoard.get();
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (board && r) board->SetBrushColor(r->color());
  });
}

void PaintColorButton::SerializeFields(engine::Fields& f) {
  IOToggleButton::SerializeFields(f);
  f.ref("drawingBoard", drawingBoard);
}

}  // namespace Game::Props
