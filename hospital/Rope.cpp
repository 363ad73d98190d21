#include "hospital/Rope.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

namespace {
constexpr float kSamePoint = 0.00001f;
constexpr float kStillMove = 0.00001f;  // world units: far below a pixel at any zoom the rooms use

engine::Vector2 Flat(const engine::Transform* t) {
  const engine::Vector3 p = t->position();
  return {p.x, p.y};
}
}  // namespace

bool Rope::HasEnds() const { return startpoint.get() && endpoint.get(); }

void Rope::Start() {
  lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  gravityForce = {0, -1.5f};
  // Every correction divides the span by the number of gaps between points.
  if (segmentLength < kFewestPoints) {
    engine::Log::Warning("Rope '" + GetName() + "': " + std::to_string(segmentLength) +
                         " points refused, drawn with " + std::to_string(kFewestPoints));
    segmentLength = kFewestPoints;
  }
  Build();
}

void Rope::Build() {
  ropePositions.assign(static_cast<size_t>(segmentLength), engine::Vector3::zero());
  ropeSegments.clear();
  ropeSegments.reserve(static_cast<size_t>(segmentLength));
  engine::Vector2 p = startpoint.get() ? Flat(startpoint.get()) : Flat(transform());
  for (int i = 0; i < segmentLength; ++i) {
    ropeSegments.push_back({p, p});
    p.y -= ropeSegLen;
  }
  if (lineRenderer.get()) lineRenderer->SetPositionCount(segmentLength);
}

void Rope::Update() {
  if (ropeSegments.empty()) return;
  AdjustSegmentLength();
  DrawRope();
}

void Rope::FixedUpdate() {
  if (ropeSegments.empty() || !HasEnds()) return;
  Simulate(engine::Time::fixedDeltaTime());
}

void Rope::AdjustSegmentLength() {
  if (!HasEnds()) return;
  const engine::Vector2 a = Flat(startpoint.get()), b = Flat(endpoint.get());
  ropeSegLen = std::hypot(b.x - a.x, b.y - a.y) / static_cast<float>(segmentLength - 1);
}

void Rope::DrawRope() {
  engine::LineRenderer* line = lineRenderer.get();
  if (!line) return;
  // A rope whose tool is gone draws nothing rather than a cable to nowhere.
  line->SetEnabled(HasEnds());
  line->SetStartWidth(lineWidth);
  line->SetEndWidth(lineWidth);
  const float z = line->useWorldSpace() ? transform()->position().z + localZ : localZ;
  // A rope at rest still trembles in the last bits of its floats; redrawn for
  // that, its room would never be still. It is drawn again once a point
  // moved by more than a tiny fraction of a pixel.
  bool moved = line->positionCount() != static_cast<int>(ropeSegments.size());
  for (size_t i = 0; i < ropeSegments.size() && !moved; ++i) {
    const engine::Vector3& was = ropePositions[i];
    moved = std::fabs(ropeSegments[i].posNow.x - was.x) > kStillMove ||
            std::fabs(ropeSegments[i].posNow.y - was.y) > kStillMove || was.z != z;
  }
  if (!moved) return;
  for (size_t i = 0; i < ropeSegments.size(); ++i)
    ropePositions[i] = {ropeSegments[i].posNow.x, ropeSegments[i].posNow.y, z};
  line->SetPositions(ropePositions);
}

void Rope::Simulate(float dt) {
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& s = ropeSegments[i];
    velocity = s.posNow - s.posOld;
    s.posOld = s.posNow;
    s.posNow = s.posNow + velocity + gravityForce * dt;
  }
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
  // The last pass leaves the far end a little off its pin; the drawn rope
  // meets both ends.
  ropeSegments.back().posNow = Flat(endpoint.get());
}

void Rope::ApplyConstraint() {
  if (!HasEnds() || ropeSegments.size() < 2) return;
  ropeSegments.front().posNow = Flat(startpoint.get());
  ropeSegments.back().posNow = Flat(endpoint.get());
  for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
    engine::Vector2& a = ropeSegments[i].posNow;
    engine::Vector2& b = ropeSegments[i + 1].posNow;
    const engine::Vector2 delta = a - b;
    const float d = std::hypot(delta.x, delta.y);
    const float error = std::fabs(d - ropeSegLen);
    engine::Vector2 dir = changeDir;
    // Two points on top of each other have no direction to be pulled along.
    if (d <= kSamePoint) dir = {0, 0};
    else if (d > ropeSegLen) dir = delta / d;
    else if (d < ropeSegLen) dir = (b - a) / d;
    changeDir = dir;
    const engine::Vector2 change = dir * error;
    if (i == 0) {
      b += change;
    } else {
      a -= change * 0.5f;
      b += change * 0.5f;
    }
  }
}

void Rope::SerializeFields(engine::Fields& f) {
  f.ref("startpoint", startpoint);
  f.ref("endpoint", endpoint);
  f("ropeSegLen", ropeSegLen);
  f("segmentLength", segmentLength);
  f("lineWidth", lineWidth);
  f("localZ", localZ);
}

}  // namespace Game::Hospital
