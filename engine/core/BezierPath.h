#pragma once
// BezierPath: a path of cubic Bezier segments drawn in its object's space.
// "points" holds anchor, handle, handle, anchor, handle, handle, anchor ...
// (local positions); "closed" joins the last anchor back to the first with
// two more handles. Distances are world units along the path, measured on a
// fine polyline of the curve in world space (the path follows its object).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a distance beyond either end of the path means.
enum class EndOfPath { Loop = 0, Stop = 1 };

class BezierPath : public Component {
  ENGINE_COMPONENT(BezierPath)
 public:
  // Segments are sampled this finely.
  static constexpr int kSamplesPerSegment = 32;

  std::vector<Vector3> points;
  bool closed = false;

  // Length of the whole path in world units (0 for fewer than two anchors).
  float length() const;
  // World point at `distance` world units from the start; past the ends it
  // wraps round (Loop) or is held at the nearer end (Stop).
  Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  // Distance along the path (world units) of the path point nearest to `worldPoint`.
  float GetClosestDistanceAlongPath(Vector3 worldPoint) const;

  void SerializeFields(Fields& f) override;

 private:
  // The sampled polyline in world space and the running distance at each sample.
  void Sample(std::vector<Vector3>& at, std::vector<float>& run) const;
};

}  // namespace engine
