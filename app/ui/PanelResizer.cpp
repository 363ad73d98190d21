/*
 * Waits for the end of the first frame, so that the first panel's width is known, then sizes all
 * panels from it.
 */
#include "app/ui/PanelResizer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

void PanelResizer::Start() { StartCoroutine(AfterFirstFrame()); }

engine::Routine PanelResizer::AfterFirstFrame() {
  co_await engine::Wait::EndOfFrame();
  Resize();
}

void PanelResizer::Resize() {
  if (rects.empty() || !rects.front()) return;
  const float width = rects.front()->rect().width;
  // A width of 516 gives 516 / (1032 / 488) = 244 for the height.
  const engine::Vector2 size{width, width / (_panelSize.x / _panelSize.y)};
  for (auto& r : rects)
    if (engine::RectTransform* rect = r.get()) rect->SetSizeDelta(size);
}

void PanelResizer::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("rects", rects);
}

}  // namespace Game::App
