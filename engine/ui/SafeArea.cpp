/*
 * Turns the safe area's pixel edges into anchors, so an edge at 1900 of 2000 becomes 0.95; zero
 * size delta and position then make the rect fill exactly that span.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (!rt || w <= 0 || h <= 0) return;
  const Rect safe = Screen::safeArea();
  rt->SetAnchors({safe.xMin() / w, safe.yMin() / h}, {safe.xMax() / w, safe.yMax() / h});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine
