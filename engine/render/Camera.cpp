/*
 * Turns a camera's transform and size into a view and draws the renderers it sees, back to front.
 * Render binds the target, works out the view, culls the renderer list, gives each survivor a sort
 * key and draws in key order. The point conversions use the same size, aspect and pixel rect as
 * Render, so points and pictures agree. Cameras share a registry from construction to destruction,
 * and a table keyed by camera carries the last view and sort order from frame to frame.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/EnumField.h"
#include "engine/core/detail/HierarchyVersion.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/SortKeyCache.h"
#include "engine/render/detail/RenderView.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
constexpr EnumName<CameraClearFlags> kClearNames[] = {
    {CameraClearFlags::Skybox, "Skybox"},
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"}};

// Holds cameras in the order they were made, since removal keeps the rest in place; main() and
// allCameras() settle ties by that order.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> r;
  return r;
}

// One step of a renderer's sort key; a renderer inside sorting groups has one
// step per group (outermost first) and then its own.
struct SortStep {
  int layer;
  int order;
  float z;
  // Last tie-breaker: without it, renderers equal in layer, order and depth could change places
  // between sorts.
  int id;
};

bool StepLess(const SortStep& a, const SortStep& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;  // farther first
  return a.id < b.id;
}

// A renderer and its key: `count` steps from `first` in the frame's step list.
struct DrawItem {
  Renderer* r;
  uint32_t first, count;
};

// The frame's items and their keys, reused from frame to frame; one set per
// nested Render (a renderer may draw another camera's target).
struct SortScratch {
  std::vector<DrawItem> items;
  std::vector<SortStep> steps;
};

// A camera's last sort: the items and keys it sorted (in registry order) and
// the order found. A frame with the same items and keys draws in that order
// again without sorting (keys hold instance ids, so equal keys are the same
// renderers).
struct SortMemo {
  // The last view and its id: renderers keep what they worked out under an id.
  detail::RenderView view;
  std::vector<Renderer*> renderers;
  std::vector<uint32_t> counts;
  std::vector<SortStep> steps;
  std::vector<uint32_t> order;
};

// Render keeps a reference to its entry while renderers draw. An unordered_map leaves such
// references valid when a nested Render adds another camera's entry.
std::unordered_map<const Camera*, SortMemo>& Memos() {
  static std::unordered_map<const Camera*, SortMemo> m;
  return m;
}

bool SameStep(const SortStep& a, const SortStep& b) {
  return a.layer == b.layer && a.order == b.order && a.z == b.z && a.id == b.id;
}

// The three cached layer values must be updated together, or an index from an older layer table
// would pass as current.
int LayerIndex(const std::string& name, detail::SortKeyCache& c) {
  if (c.layerVersion != SortingLayers::version() || c.layerName != name) {
    c.layerIndex = SortingLayers::IndexOf(name);
    c.layerVersion = SortingLayers::version();
    c.layerName = name;
  }
  return c.layerIndex;
}

// The groups on the renderer's object and above it, looked up again only
// after the hierarchy or the set of groups changed.
const std::vector<SortingGroup*>& GroupsAbove(const Renderer* r, detail::SortKeyCache& c) {
  const unsigned hierarchy = detail::HierarchyVersion(), population = SortingGroup::populationVersion();
  if (c.groupsKnown && c.hierarchy == hierarchy && c.population == population) return c.groups;
  c.groups.clear();
  for (Transform* t = r->transform(); t; t = t->parent()) {
    // Groups are collected walking upwards, so each object's run is reversed first and the whole
    // list last. If the renderer's object has groups A, B and its parent has C, the runs give B,
    // A, C and the final reversal gives C, A, B.
    const size_t end = c.groups.size();
    for (auto& comp : t->gameObject()->components())
      if (auto* g = dynamic_cast<SortingGroup*>(comp.get())) c.groups.push_back(g);
    std::reverse(c.groups.begin() + static_cast<std::ptrdiff_t>(end), c.groups.end());
  }
  std::reverse(c.groups.begin(), c.groups.end());  // outermost first, each object's in component order
  c.groupsKnown = true;
  c.hierarchy = hierarchy;
  c.population = population;
  return c.groups;
}

// The key's steps: one for the first enabled group on each object above (and
// on) the renderer, outermost first, then its own. Only the live order,
// layer and depth are read each frame.
void AppendKey(Renderer* r, detail::SortKeyCache& c, std::vector<SortStep>& steps) {
  // Groups of one object are neighbours in the list, so remembering the last object taken is
  // enough to skip its further groups. A disabled group does not claim its object, so a later
  // enabled one still can.
  const Transform* taken = nullptr;
  for (SortingGroup* g : GroupsAbove(r, c)) {
    const Transform* t = g->transform();
    if (t == taken || !g->isActiveAndEnabled()) continue;
    taken = t;
    steps.push_back({g->sortingLayerIndex(), g->sortingOrder(), t->position().z, g->GetInstanceID()});
  }
  steps.push_back({LayerIndex(r->sortingLayerName(), c), r->sortingOrder(), r->transform()->position().z,
                   r->GetInstanceID()});
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
  // The entry must go with the camera: another camera made later at the same address would
  // otherwise inherit its view and draw order.
  Memos().erase(this);
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::SetOrthographicSize(float s) {
  // Written as a negated test so that NaN is refused along with zero and negatives; the viewport
  // conversion divides by this size.
  if (!(s > 0.0f)) {
    Log::Warning("Camera: orthographicSize " + std::to_string(s) + " ignored; it must be positive");
    return;
  }
  orthographicSize_ = s;
}

void Camera::SetAspect(float a) {
  if (!(a > 0.0f)) {
    Log::Warning("Camera: aspect " + std::to_string(a) + " ignored; it must be positive");
    return;
  }
  aspect_ = a;
  aspectSet_ = true;
}

float Camera::aspect() const {
  if (aspectSet_) return aspect_;
  Rect pr = pixelRect();
  return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

Vector2 Camera::TargetSize() const {
  if (target_) return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Clamps the two edges, not the width, so a rect hanging off the target keeps only its inner part.
// With x -0.25 and width 1 on an 800 pixel target, the edges become 0 and 600.
Rect Camera::pixelRect() const {
  const Vector2 ts = TargetSize();
  const float x0 = Mathf::Clamp01(rect_.x) * ts.x, x1 = Mathf::Clamp01(rect_.x + rect_.width) * ts.x;
  const float y0 = Mathf::Clamp01(rect_.y) * ts.y, y1 = Mathf::Clamp01(rect_.y + rect_.height) * ts.y;
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

// Undoes the camera's position and rotation, then scales by the visible size so that the centre
// lands on 0.5. With size 5 and aspect 2 the view is 20 units wide, and a point 5 units to the
// right gives 5 / 20 + 0.5 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = transform();
  const Vector3 rel = Quaternion::Inverse(t->rotation()) * (world - t->position());
  const float h = 2.0f * orthographicSize_, w = h * aspect();
  return {rel.x / w + 0.5f, rel.y / h + 0.5f, rel.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform* t = transform();
  const float h = 2.0f * orthographicSize_, w = h * aspect();
  const Vector3 local{(v.x - 0.5f) * w, (v.y - 0.5f) * h, v.z};
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const Rect pr = pixelRect();
  return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const Rect pr = pixelRect();
  return {pr.width > 0 ? (s.x - pr.x) / pr.width : 0.0f, pr.height > 0 ? (s.y - pr.y) / pr.height : 0.0f, s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

void Camera::Render() {
  if (!detail::DeviceReady()) return;
  // Kept so that every exit after this can put it back: a renderer may call Render while another
  // camera is drawing.
  RenderTexture* previous = Graphics::renderTarget();
  Graphics::SetRenderTarget(target_);
  if (Graphics::renderTarget() != target_) {
    Graphics::SetRenderTarget(previous);
    return;  // the target could not be made; logged where it failed
  }

  detail::RenderView view;
  view.camera = this;
  const Transform* t = transform();
  view.worldToCamera = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
  view.halfHeight = orthographicSize_;
  view.halfWidth = orthographicSize_ * aspect();
  view.pixelRect = pixelRect();
  view.targetHeight = Graphics::targetHeight();
  // The clip counts y from the top while pixelRect counts from the bottom. On a target 600 high, a
  // rect from y 100 to 300 gives a clip that starts at 600 - 300 = 300.
  view.clip = Rect(view.pixelRect.x, static_cast<float>(view.targetHeight) - view.pixelRect.yMax(),
                   view.pixelRect.width, view.pixelRect.height);
  {
    // Finds the upright box around the view's corners. For a camera turned about z it is larger
    // than the view, so culling may keep a renderer just off screen.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector3 c : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)}) {
      Vector3 w = ViewportToWorldPoint(c);
      x0 = std::min(x0, w.x);
      y0 = std::min(y0, w.y);
      x1 = std::max(x1, w.x);
      y1 = std::max(y1, w.y);
    }
    view.worldRect = Rect(x0, y0, x1 - x0, y1 - y0);
  }
  if (view.pixelRect.width <= 0 || view.pixelRect.height <= 0) {
    Graphics::SetRenderTarget(previous);
    return;
  }
  SortMemo& memo = Memos()[this];
  {
    // The counter is shared by all cameras and the first id is 1, so 0 marks a memo not yet
    // filled. `was` refers to memo.view itself, so the id has to be settled before the memo is
    // overwritten.
    static uint64_t lastId = 0;
    const detail::RenderView& was = memo.view;
    const bool same = was.id != 0 && was.camera == view.camera &&
                      std::memcmp(was.worldToCamera.m, view.worldToCamera.m, sizeof(view.worldToCamera.m)) == 0 &&
                      was.halfWidth == view.halfWidth && was.halfHeight == view.halfHeight &&
                      std::memcmp(&was.pixelRect, &view.pixelRect, sizeof(Rect)) == 0 &&
                      was.targetHeight == view.targetHeight && std::memcmp(&was.clip, &view.clip, sizeof(Rect)) == 0;
    view.id = same ? was.id : ++lastId;
    memo.view = view;
  }

  Graphics::SetClip(&view.clip);
  // Skybox is cleared to the background colour just like SolidColor. Depth and Nothing leave the
  // earlier pixels, so a second camera can draw over the first.
  if (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox) {
    Color bg = background_;
    if (!target_) bg.a = 1.0f;  // the screen itself is opaque
    Graphics::ClearRect(view.clip, bg);
  }

  // A deque, because growing it at the end leaves references to earlier elements valid: an outer
  // Render is still using its scratch when a nested one adds the next.
  static std::deque<SortScratch> scratchPool;
  static size_t depth = 0;
  if (scratchPool.size() <= depth) scratchPool.emplace_back();
  SortScratch& scratch = scratchPool[depth];
  std::vector<DrawItem>& items = scratch.items;
  std::vector<SortStep>& steps = scratch.steps;
  items.clear();
  steps.clear();
  const std::vector<Renderer*>& all = Renderer::All();
  std::vector<detail::SortKeyCache>& keys = detail::SortKeyCaches();
  // Walks by index because keys[i] is the cache for all[i].
  for (size_t i = 0; i < all.size(); ++i) {
    Renderer* r = all[i];
    if (!r->isActiveAndEnabled()) continue;
    if (!(cullingMask_ & (1u << (r->gameObject()->layer() & 31)))) continue;
    const float dist = view.worldToCamera.MultiplyPoint(r->transform()->position()).z;
    if (dist < near_ || dist > far_) continue;
    const Bounds b = r->bounds();
    const Vector3 mn = b.min(), mx = b.max();
    if (mx.x < view.worldRect.x || mn.x > view.worldRect.xMax() || mx.y < view.worldRect.y ||
        mn.y > view.worldRect.yMax())
      continue;
    const auto first = static_cast<uint32_t>(steps.size());
    AppendKey(r, keys[i], steps);
    items.push_back({r, first, static_cast<uint32_t>(steps.size()) - first});
  }
  bool same = memo.renderers.size() == items.size() && memo.steps.size() == steps.size();
  for (size_t i = 0; same && i < items.size(); ++i)
    same = memo.renderers[i] == items[i].r && memo.counts[i] == items[i].count;
  for (size_t i = 0; same && i < steps.size(); ++i) same = SameStep(memo.steps[i], steps[i]);
  if (!same) {
    const SortStep* key = steps.data();
    memo.order.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) memo.order[i] = static_cast<uint32_t>(i);
    // Indices are sorted rather than items, so memo.order can be replayed on the next frame's item
    // list. The first differing step decides, which keeps the renderers of one group together; if
    // one key is the start of the other, the shorter goes first.
    std::sort(memo.order.begin(), memo.order.end(), [&items, key](uint32_t ia, uint32_t ib) {
      const DrawItem &a = items[ia], &b = items[ib];
      const uint32_t n = std::min(a.count, b.count);
      for (uint32_t k = 0; k < n; ++k) {
        const SortStep &x = key[a.first + k], &y = key[b.first + k];
        if (StepLess(x, y)) return true;
        if (StepLess(y, x)) return false;
      }
      return a.count < b.count;
    });
    memo.renderers.resize(items.size());
    memo.counts.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      memo.renderers[i] = items[i].r;
      memo.counts[i] = items[i].count;
    }
    memo.steps = steps;
  }
  // Raised only while drawing, so a nested Render takes the next scratch and leaves alone the
  // items still being walked here.
  ++depth;
  for (uint32_t i : memo.order) {
    items[i].r->Draw(view);
    items[i].r->MarkDrawn();
  }
  --depth;

  Graphics::SetClip(nullptr);
  Graphics::SetRenderTarget(previous);
}

// Disabled cameras are passed over, the untagged fallback is the earliest made, and the result is
// null when none is enabled.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Registry()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

// Cameras do not own their targets, so this must run before the texture is freed; the cameras
// affected then draw to the screen.
void Camera::ForgetTarget(const RenderTexture* rt) {
  for (Camera* c : Registry())
    if (c->target_ == rt) c->target_ = nullptr;
}

void Camera::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("orthographicSize", orthographicSize_);
  f("backgroundColor", background_);
  detail::EnumField(f, "clearFlags", clearFlags_, kClearNames);
  f("cullingMask", cullingMask_);
  f("depth", depth_);
  f("rect", rect_);
  f("nearClipPlane", near_);
  f("farClipPlane", far_);
  // Loading bypasses SetOrthographicSize, so the same rule is enforced here, NaN included, with
  // the field's default as the fallback.
  if (f.reading() && !(orthographicSize_ > 0.0f)) {
    Log::Warning("Camera: orthographicSize must be positive; using 5");
    orthographicSize_ = 5.0f;
  }
}

}  // namespace engine
