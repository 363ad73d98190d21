/*
 * Draws a list of points as straight segments, giving each one width and one colour taken at its
 * middle between the start and end values. Drawing and bounds both read points through WorldPoint,
 * so the choice between world and local space is made in one place. The public accessors check
 * their index; WorldPoint does not and relies on its callers looping below positionCount().
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/detail/RenderView.h"
#include "engine/scene/Fields.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
  if (n < 0) {
    Log::Warning("LineRenderer: positionCount " + std::to_string(n) + " made 0");
    n = 0;
  }
  positions_.resize(static_cast<size_t>(n));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " out of range (count " +
               std::to_string(positionCount()) + ")");
    return;
  }
  positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer::GetPosition: index " + std::to_string(index) + " out of range");
    return Vector3::zero();
  }
  return positions_[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(int i) const {
  const Vector3 p = positions_[static_cast<size_t>(i)];
  return useWorldSpace_ ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  // WorldPoint(0) below needs at least one point, so an empty line gives a zero-size box at the
  // transform.
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds b(WorldPoint(0), Vector3::zero());
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
  // Uses the wider end for the whole line: widths 1 and 3 with multiplier 2 give w = 6, which adds
  // 3 to the x and y extents.
  const float w = std::max(startWidth_, endWidth_) * widthMultiplier_;
  b.extents += Vector3(w, w, 0) * 0.5f;
  return b;
}

void LineRenderer::SerializeFields(Fields& f) {
  Renderer::SerializeFields(f);
  f("positions", positions_);
  f("startWidth", startWidth_);
  f("endWidth", endWidth_);
  f("widthMultiplier", widthMultiplier_);
  f("startColor", startColor_);
  f("endColor", endColor_);
  f("useWorldSpace", useWorldSpace_);
  f("loop", loop_);
}

void LineRenderer::Draw(const detail::RenderView& view) {
  const int n = positionCount();
  if (n < 2) return;
  // A loop has one more segment, back to the first point: 4 points make 4 segments instead of 3.
  const int segments = loop_ ? n : n - 1;
  const Color light = IsLit() ? Lighting::globalColor() : Color::white();
  for (int s = 0; s < segments; ++s) {
    // With 4 segments t is 0.125, 0.375, 0.625 and 0.875, so the exact start and end values are
    // not reached.
    const float t = segments > 0 ? (static_cast<float>(s) + 0.5f) / static_cast<float>(segments) : 0.0f;
    const float width = Mathf::LerpUnclamped(startWidth_, endWidth_, t) * widthMultiplier_ * view.pxPerUnitY();
    Color c = Color::Lerp(startColor_, endColor_, t) * light;
    // The light multiplied alpha as well; taking it again from the gradient keeps lighting from
    // changing opacity.
    c.a = Color::Lerp(startColor_, endColor_, t).a;
    Vector2 a = view.WorldToTarget(WorldPoint(s));
    // The remainder matters only for a loop's last segment, where s + 1 equals n and wraps to
    // point 0.
    Vector2 b = view.WorldToTarget(WorldPoint((s + 1) % n));
    Graphics::DrawLine(a, b, std::max(1.0f, width), c);
  }
}

}  // namespace engine
