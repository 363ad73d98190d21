#pragma once
// The canvas passes: layout, drawing, and the walk both share.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Graphic;
namespace detail {

// Lay out every root canvas now.
void UpdateCanvases();
// Lay out one root canvas now (a canvas coming on, so that rects made right
// after it have real positions before the first frame).
void LayoutCanvasNow(Canvas* canvas);
// Lay out when something changed or not yet this frame.
void EnsureLayout();
// Lay out, then draw every root canvas back to front.
void DrawCanvases();
void ResetCanvasState();

// Enabled, active root canvases in draw order (sortingOrder, then age).
std::vector<Canvas*> RootCanvasesInDrawOrder();

// One graphic of a canvas in draw order, with what its parents impose.
struct CanvasItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;          // CanvasGroup alpha
  bool blocksRaycasts = true;  // CanvasGroup blocksRaycasts
  bool drawn = true;           // false for a hidden mask graphic
  bool clipped = false;
  Rect clip;                   // screen pixels, bottom-left origin
};
void CollectItems(const Canvas* canvas, std::vector<CanvasItem>& out);

}  // namespace detail
}  // namespace engine
