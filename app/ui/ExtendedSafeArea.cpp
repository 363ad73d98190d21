/*
 * Polls the safe area every frame and converts it from pixels to anchors between 0 and 1 on the
 * object's own rect. Awake finds that rect and applies the area a first time; afterwards Refresh
 * does work only when the area differs from the last one applied.
 */
#include "app/ui/ExtendedSafeArea.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/EnumField.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

namespace {
// In the order of SafeAreaType's values, 0 to 2.
constexpr const char* kTypeNames[] = {"FullScreen", "Width", "Height"};
}

engine::Rect ExtendedSafeArea::GetSafeArea() { return engine::Screen::safeArea(); }

void ExtendedSafeArea::Awake() {
  _panel = dynamic_cast<engine::RectTransform*>(transform());
  if (!_panel) {
    engine::Log::Error("ExtendedSafeArea on " + GetName() + ": its RectTransform is missing");
    return;
  }
  Refresh();
}

void ExtendedSafeArea::Update() { Refresh(); }

void ExtendedSafeArea::Refresh() {
  if (!_panel) return;
  const engine::Rect area = GetSafeArea();
  if (area.x == _lastSafeArea.x && area.y == _lastSafeArea.y && area.width == _lastSafeArea.width &&
      area.height == _lastSafeArea.height)
    return;
  ApplySafeArea(area, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void ExtendedSafeArea::ApplySafeArea(const engine::Rect& area, float w, float h) {
  engine::RectTransform* panel = _panel.get();
  // Returning before _lastSafeArea is stored lets Refresh try again next frame if the screen has
  // no size yet.
  if (!panel || w <= 0 || h <= 0) return;
  engine::Vector2 min = panel->anchorMin(), max = panel->anchorMax();
  // The axis that is not followed keeps its current anchors. On a screen 2000 wide, an area with x
  // 100 and width 1800 gives anchors 0.05 and 0.95.
  if (safeAreaType != SafeAreaType::Height) {
    min.x = area.x / w;
    max.x = (area.x + area.width) / w;
  }
  if (safeAreaType != SafeAreaType::Width) {
    min.y = area.y / h;
    max.y = (area.y + area.height) / h;
  }
  panel->SetAnchors(min, max);
  _lastSafeArea = area;
  char line[256];
  std::snprintf(line, sizeof line, "New safe area applied to %s: x=%g, y=%g, w=%g, h=%g on full extents w=%g, h=%g",
                GetName().c_str(), area.x, area.y, area.width, area.height, w, h);
  engine::Log::Info(line);
}

void ExtendedSafeArea::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  engine::detail::EnumField(f, "safeAreaType", safeAreaType, kTypeNames);
}

}  // namespace Game::App
