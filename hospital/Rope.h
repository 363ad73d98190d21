#pragma once
// A sagging cable or tube between two points of the room: a chain of points
// under gravity, integrated at the fixed step and pulled back to their rest
// length, drawn by the line renderer on the same object. The rest length
// always spans the two ends exactly, so the rope hangs from both.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "hospital/RopeSegment.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Hospital {

class Rope : public engine::Component {
  ENGINE_COMPONENT(Rope)
 public:
  static constexpr int kFewestPoints = 2;
  static constexpr int kConstraintPasses = 50;

  // --- authored ---
  engine::Ref<engine::Transform> startpoint, endpoint;
  // Rest length between neighbouring points; recomputed each frame.
  float ropeSegLen = 0.1f;
  // The number of points (not a length); fewer than two is refused.
  int segmentLength = 20;
  float lineWidth = 0.1f;
  float localZ = 0;

  float LocalZ() const { return localZ; }
  void SetLocalZ(float z) { localZ = z; }

  const std::vector<RopeSegment>& Segments() const { return ropeSegments; }
  engine::Vector2 Velocity() const { return velocity; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void SerializeFields(engine::Fields& f) override;

  void AdjustSegmentLength();
  void DrawRope();
  void Simulate(float dt);
  void ApplyConstraint();

 private:
  // Builds the points hanging straight down from the start (once).
  void Build();
  bool HasEnds() const;

  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
  engine::Vector2 gravityForce{0, -1.5f};
  engine::Vector2 velocity{0, 0};
  std::vector<engine::Vector3> ropePositions;
  engine::Vector2 changeDir{0, 0};
};

}  // namespace Game::Hospital
