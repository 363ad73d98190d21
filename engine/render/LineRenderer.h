#pragma once
// A polyline drawn as thin quads; its points, widths and colours are kept as
// set so code can read them back.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int n);
  // Out-of-range indices are logged and ignored (read as zero).
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  // Points in world space, or in this transform's space when false.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  Bounds bounds() const override;
  void SerializeFields(Fields& f) override;
  void Draw(const detail::RenderView& view) override;

 private:
  Vector3 WorldPoint(int i) const;
  std::vector<Vector3> positions_;
  float startWidth_ = 1.0f, endWidth_ = 1.0f, widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
