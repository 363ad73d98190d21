#pragma once
// Asking the canvas to lay out again: at the next layout pass, or at once for
// one rect and everything under it.
namespace engine {

class RectTransform;

namespace LayoutRebuilder {
// Lays the rect out at the next canvas layout pass.
void MarkLayoutForRebuild(RectTransform* rect);
// Lays the rect and its children out now, in this frame.
void ForceRebuildLayoutImmediate(RectTransform* rect);
// True while a canvas layout pass runs.
bool IsRebuildingLayout();
}  // namespace LayoutRebuilder

}  // namespace engine
