/*
 * Lays out, draws and hit-tests the UI. Each pass takes the root canvases in draw order. Layout
 * fits a canvas to its pixel rect, then settles its tree from parent to child. Drawing and hit
 * testing share one walk that flattens a canvas into a list of graphics carrying the alpha, clip
 * and raycast blocking of their parents; drawing reads it forwards and hit testing backwards. A
 * shared dirty flag and the frame number of the last pass let hit tests reuse a layout that is
 * still current.
 */
#include "engine/ui/detail/CanvasUpdate.h"

#include <algorithm>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/detail/LayoutDirty.h"
#include "engine/ui/detail/UIDraw.h"
#include "engine/ui/detail/UIRaycast.h"

namespace engine::detail {

namespace {

bool g_dirty = true;
// No frame has this number, so the first EnsureLayout runs a pass whatever the flag says.
int g_lastLayoutFrame = -1;
// Instance IDs of canvases already warned about, so a canvas without a RectTransform logs once and
// not on every pass.
std::set<int> g_warnedCanvases;

// Passes over components that are not listening, so a later one of the same type on the object can
// still be used.
template <class T>
T* FirstListening(const SceneObject* o) {
  for (T* c : o->GetComponents<T>())
    if (ExecuteEvents::Listening(c)) return c;
  return nullptr;
}

// Rects that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0. DrawCanvases skips such clips.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Fitters and groups top-down: a parent settles its own size before it
// places its children, which then place theirs.
int g_layoutDepth = 0;

// An inactive object ends the descent, and so does a child without a RectTransform: whatever lies
// below it is not laid out.
void LayoutTree(RectTransform* rt) {
  SceneObject* o = rt->gameObject();
  if (!o->activeInHierarchy()) return;
  if (SafeArea* s = FirstListening<SafeArea>(o)) s->Apply();
  if (ContentSizeFitter* f = FirstListening<ContentSizeFitter>(o)) f->Fit();
  if (LayoutGroup* g = FirstListening<LayoutGroup>(o)) {
    // A counter and not a flag, so that a rebuild forced from inside SetLayout cannot end the
    // outer one early for IsRebuildingLayout.
    ++g_layoutDepth;
    // Axis 0 is x and axis 1 is y. Widths come first, so a height worked out from a width sees the
    // new one.
    g->SetLayout(0);
    g->SetLayout(1);
    --g_layoutDepth;
  }
  for (Transform* c : rt->children())
    if (auto* child = dynamic_cast<RectTransform*>(c)) LayoutTree(child);
}

void LayoutCanvas(Canvas* canvas) {
  RectTransform* rt = canvas->rectTransform();
  if (!rt) {
    if (g_warnedCanvases.insert(canvas->GetInstanceID()).second)
      Log::Warning("Canvas on " + canvas->GetName() + " has no RectTransform (make it with SceneObject::CreateUI)");
    return;
  }
  const Rect px = canvas->pixelRect();
  if (CanvasScaler* s = FirstListening<CanvasScaler>(canvas->gameObject()))
    canvas->SetScaleFactor(s->ComputeScaleFactor(px.size()));
  const float k = canvas->scaleFactor();
  // Screen-space canvases face the screen squarely (set only on change, as a
  // rotation write always re-dirties the whole tree).
  if (!(rt->localRotation() == Quaternion::identity())) rt->SetLocalRotation(Quaternion::identity());
  rt->SetLocalScale({k, k, 1.0f});
  // The scale multiplies the size back up: 1920x1080 pixels at k = 2 gives a 960x540 rect that
  // still covers the whole screen.
  rt->SetSizeDelta(px.size() / k);
  const Vector2 pv = rt->pivot();
  // The position is that of the pivot, so a 1920 wide canvas at x = 0 with pivot 0.5 sits at 960.
  // Its z is kept.
  rt->SetPosition({px.x + px.width * pv.x, px.y + px.height * pv.y, rt->position().z});
  rt->ForceUpdateRectTransforms();
  LayoutTree(rt);
}

// Parents are listed before their children, so the list runs back to front. The inherited state is
// passed by value, which keeps one branch's groups and clips from reaching its siblings.
void Walk(const SceneObject* o, CanvasItem inherited, std::vector<CanvasItem>& out) {
  if (!o->activeInHierarchy()) return;
  for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
    if (!ExecuteEvents::Listening(g)) continue;
    if (g->ignoreParentGroups()) {
      // Replaces what the parents gave instead of combining with it: 0.5 inside 0.5 normally gives
      // 0.25, but here stays 0.5.
      inherited.alpha = g->alpha();
      inherited.blocksRaycasts = g->blocksRaycasts();
    } else {
      inherited.alpha *= g->alpha();
      inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts();
    }
  }
  Mask* mask = FirstListening<Mask>(o);
  RectMask2D* rectMask = FirstListening<RectMask2D>(o);
  if (Graphic* g = FirstListening<Graphic>(o)) {
    CanvasItem item = inherited;
    item.graphic = g;
    // A hidden mask graphic is still listed, because RaycastUI uses the same list and can hit it.
    item.drawn = !(mask && !mask->showMaskGraphic());
    out.push_back(item);
  }
  // Done after the object's own graphic is listed, so the new clip applies to its descendants
  // only.
  if (mask || rectMask)
    if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
      const Rect r = rt->worldRect();
      inherited.clip = inherited.clipped ? Intersect(inherited.clip, r) : r;
      inherited.clipped = true;
    }
  for (int i = 0, n = o->ChildCount(); i < n; ++i) Walk(o->ChildAt(i), inherited, out);
}

}  // namespace

void MarkLayoutDirty() { g_dirty = true; }

}  // namespace engine::detail

namespace engine::LayoutRebuilder {

void MarkLayoutForRebuild(RectTransform* /*rect*/) { detail::MarkLayoutDirty(); }

void ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) detail::LayoutTree(rect);
}

bool IsRebuildingLayout() { return detail::g_layoutDepth > 0; }

}  // namespace engine::LayoutRebuilder

namespace engine::detail {

bool LayoutDirty() { return g_dirty; }
void ClearLayoutDirty() { g_dirty = false; }

std::vector<Canvas*> RootCanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Canvas::All())
    if (ExecuteEvents::Listening(c) && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

void CollectItems(const Canvas* canvas, std::vector<CanvasItem>& out) {
  out.clear();
  if (canvas) Walk(canvas->gameObject(), CanvasItem{}, out);
}

void UpdateCanvases() {
  for (Canvas* c : RootCanvasesInDrawOrder()) LayoutCanvas(c);
  // Cleared after the pass, so marks made by the layout itself do not ask for another one.
  g_dirty = false;
  g_lastLayoutFrame = Time::frameCount();
}

void LayoutCanvasNow(Canvas* canvas) {
  if (canvas && ExecuteEvents::Listening(canvas) && canvas->isRootCanvas()) LayoutCanvas(canvas);
}

void EnsureLayout() {
  if (g_dirty || g_lastLayoutFrame != Time::frameCount()) UpdateCanvases();
}

void DrawCanvases() {
  UpdateCanvases();
  std::vector<CanvasItem> items;
  bool clipOn = false;
  Rect lastClip;
  for (Canvas* c : RootCanvasesInDrawOrder()) {
    CollectItems(c, items);
    for (const CanvasItem& it : items) {
      if (!it.drawn) continue;
      if (it.clipped) {
        if (it.clip.width <= 0 || it.clip.height <= 0) continue;
        const Rect target = ToTargetRect(it.clip);
        // The clip stays set between graphics, so it is sent only when the target rect changes.
        if (!clipOn || target.x != lastClip.x || target.y != lastClip.y || target.width != lastClip.width ||
            target.height != lastClip.height) {
          Graphics::SetClip(&target);
          lastClip = target;
          clipOn = true;
        }
      } else if (clipOn) {
        Graphics::SetClip(nullptr);
        clipOn = false;
      }
      it.graphic->Draw(it.alpha);
    }
  }
  // Leaves no clip behind for whatever is drawn next.
  if (clipOn) Graphics::SetClip(nullptr);
}

void ResetCanvasState() {
  g_dirty = true;
  g_lastLayoutFrame = -1;
  g_warnedCanvases.clear();
}

SceneObject* RaycastUI(Vector2 p) {
  EnsureLayout();
  std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
  std::vector<CanvasItem> items;
  // Topmost canvas first, then topmost graphic first, so the first hit is the one the user sees in
  // front.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (!(*it)->pixelRect().Contains(p)) continue;
    CollectItems(*it, items);
    for (auto i = items.rbegin(); i != items.rend(); ++i) {
      if (!i->graphic->raycastTarget() || !i->blocksRaycasts) continue;
      if (i->clipped && !i->clip.Contains(p)) continue;
      if (i->graphic->Raycast(p)) return i->graphic->gameObject();
    }
  }
  return nullptr;
}

}  // namespace engine::detail
