/*
 * Turns the control points into a world-space polyline and answers distance questions on it.
 * Sample fills two parallel lists, the points and the distance run up to each, and the three
 * queries start by calling it. Nothing is cached, so edits to the points or a moved object count
 * at once, at the cost of sampling again on each query.
 */
#include "engine/core/BezierPath.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
Vector3 Cubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
}  // namespace

void BezierPath::Sample(std::vector<Vector3>& at, std::vector<float>& run) const {
  // Clearing first lets callers reuse their vectors; on return both have the same size.
  at.clear();
  run.clear();
  std::vector<Vector3> p = points;
  // A loose tail of handles that makes no full segment is ignored.
  const size_t segments = p.size() < 4 ? 0 : (p.size() - 1) / 3;
  // With one to three points there is no cubic, so the points themselves form the polyline and are
  // joined by straight lines.
  if (segments == 0) {
    for (const Vector3& q : p) at.push_back(transform()->TransformPoint(q));
  } else {
    // Closing needs both extra handles: 6 points give one segment plus the closing one, while 7
    // points leave the path open even when closed is set.
    if (closed && p.size() >= 3 * segments + 3) {
      // The closing segment uses the two handles after the last anchor.
      p.resize(3 * segments + 3);
      p.push_back(p[0]);
    } else {
      p.resize(3 * segments + 1);
    }
    const size_t total = (p.size() - 1) / 3;
    at.push_back(transform()->TransformPoint(p[0]));
    // Samples start at i = 1 because the segment's first anchor is the end of the previous one.
    // Seven points give 2 segments and 1 + 2 * 32 = 65 samples.
    for (size_t s = 0; s < total; ++s)
      for (int i = 1; i <= kSamplesPerSegment; ++i)
        at.push_back(transform()->TransformPoint(
            Cubic(p[3 * s], p[3 * s + 1], p[3 * s + 2], p[3 * s + 3], static_cast<float>(i) / kSamplesPerSegment)));
  }
  float sum = 0;
  for (size_t i = 0; i < at.size(); ++i) {
    if (i > 0) sum += (at[i] - at[i - 1]).magnitude();
    run.push_back(sum);
  }
}

float BezierPath::length() const {
  std::vector<Vector3> at;
  std::vector<float> run;
  Sample(at, run);
  return run.empty() ? 0.0f : run.back();
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPath end) const {
  std::vector<Vector3> at;
  std::vector<float> run;
  Sample(at, run);
  if (at.empty()) return transform()->position();
  const float len = run.back();
  // A path without length, or a NaN or infinite distance, falls back to the start point before any
  // wrapping or division.
  if (at.size() == 1 || len <= 0 || !std::isfinite(distance)) return at.front();
  // On a path 10 units long, 12 becomes 2 with Loop and 10 with Stop.
  distance = end == EndOfPath::Loop ? Mathf::Repeat(distance, len) : Mathf::Clamp(distance, 0.0f, len);
  for (size_t i = 1; i < at.size(); ++i) {
    if (run[i] < distance) continue;
    const float span = run[i] - run[i - 1];
    // Blends within the first span that reaches the distance: for runs 4 and 6, distance 5 gives t
    // = 0.5. Coinciding samples have no span and would divide by zero.
    const float t = span > 0 ? (distance - run[i - 1]) / span : 0.0f;
    return at[i - 1] + (at[i] - at[i - 1]) * t;
  }
  return at.back();
}

float BezierPath::GetClosestDistanceAlongPath(Vector3 worldPoint) const {
  std::vector<Vector3> at;
  std::vector<float> run;
  Sample(at, run);
  if (at.size() < 2) return 0;
  float best = std::numeric_limits<float>::infinity(), bestDistance = 0;
  for (size_t i = 1; i < at.size(); ++i) {
    // Nearest point of the sample's span, in the picture plane.
    const Vector2 a{at[i - 1].x, at[i - 1].y}, b{at[i].x, at[i].y}, q{worldPoint.x, worldPoint.y};
    const Vector2 ab = b - a;
    const float l2 = Vector2::Dot(ab, ab);
    // Clamping keeps the nearest point on the span itself rather than on the endless line through
    // it.
    const float t = l2 > 0 ? Mathf::Clamp01(Vector2::Dot(q - a, ab) / l2) : 0.0f;
    const float d = (a + ab * t - q).sqrMagnitude();
    // The strict comparison keeps the earliest span on a tie, such as where the path crosses
    // itself.
    if (d < best) {
      best = d;
      bestDistance = run[i - 1] + (run[i] - run[i - 1]) * t;
    }
  }
  return bestDistance;
}

void BezierPath::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("points", points);
  f("closed", closed);
}

}  // namespace engine
