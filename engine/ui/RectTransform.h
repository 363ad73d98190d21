#pragma once
// RectTransform: the transform of UI objects. Its rectangle is placed
// relative to the parent's rectangle through anchors (normalised points of
// the parent rect), a pivot (normalised point of its own rect), an anchored
// position (pivot relative to the anchor point) and a size delta (size beyond
// the anchors' span). Local position follows from these; moving the local
// position directly (a tween, for example) moves the anchored position with it.
#include <memory>

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (its origin is the pivot).
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 out[4]) const;
  void GetWorldCorners(Vector3 out[4]) const;
  // The world-space box around the corners (screen pixels on an overlay canvas).
  Rect worldRect() const;

  // Resize along one axis keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchor to one edge of the parent, `inset` from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's RectTransform, or null (root or a plain transform above).
  RectTransform* parentRect() const;
  // Re-place this rect and every rect below it from the current anchors and
  // parent rects (the canvas does this before drawing and hit testing).
  void ForceUpdateRectTransforms();

  void SerializeFields(Fields& f) override;

 private:
  Vector2 ComputedSize() const;
  Vector2 AnchorReference() const;
  void SyncFromLocal() const;
  void Changed();
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchored_;
  mutable Vector2 applied_;  // the local x/y last written or seen
};

// Used by SceneObject::CreateUI and scene nodes with a "rect" key.
std::unique_ptr<Transform> CreateRectTransform();

}  // namespace engine
