/*
 * Holds the settings of each canvas and a shared list of the enabled ones. Enabling a canvas adds
 * it to the list and lays it out at once; disabling or destroying it takes it out. Setters that
 * affect geometry only mark the layout dirty, so several changes in a row cost no layout work
 * here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/input/ExecuteEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/detail/LayoutDirty.h"

namespace engine {

namespace {
// The list holds plain pointers and owns nothing, so a canvas has to leave it before its memory
// goes; the destructor does this even if OnDisable never ran.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> v;
  return v;
}
constexpr const char* kRenderModeNames[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera"};
}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() {
  auto& v = Registry();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::OnEnable() {
  auto& v = Registry();
  // A repeated enable must not list the canvas twice. One that is disabled and enabled again moves
  // to the end.
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
  detail::MarkLayoutDirty();
  detail::LayoutCanvasNow(this);
}

void Canvas::OnDisable() {
  auto& v = Registry();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  detail::MarkLayoutDirty();
}

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  detail::MarkLayoutDirty();
}

void Canvas::SetSortingOrder(int o) { sortingOrder_ = o; }

void Canvas::SetScaleFactor(float s) {
  // The negated test also catches NaN, which a plain s <= 0 would let through.
  if (!(s > 0.0f)) s = 1.0f;
  // A scaler may set the same value on every pass; returning here keeps that from marking the
  // layout dirty each time.
  if (s == scaleFactor_) return;
  scaleFactor_ = s;
  detail::MarkLayoutDirty();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* cam) {
  worldCamera_ = cam;
  detail::MarkLayoutDirty();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, so a canvas never counts itself. Canvases that fail Listening
  // are passed over.
  for (SceneObject* p = gameObject()->ParentObject(); p; p = p->ParentObject())
    for (Canvas* c : p->GetComponents<Canvas>())
      if (ExecuteEvents::Listening(c)) return false;
  return true;
}

Rect Canvas::pixelRect() const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera)
    if (Camera* cam = worldCamera_.get()) return cam->pixelRect();
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() { detail::UpdateCanvases(); }

void Canvas::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  detail::EnumField(f, "renderMode", renderMode_, kRenderModeNames);
  f("sortingOrder", sortingOrder_);
  f.ref("worldCamera", worldCamera_);
  // Reading writes the fields directly, past the setters that would mark the layout.
  if (f.reading()) detail::MarkLayoutDirty();
}

}  // namespace engine
