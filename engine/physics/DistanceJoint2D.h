#pragma once
// DistanceJoint2D: keeps its body's object at `distance` world units from
// the connected body (or, without one, from the world point
// `connectedAnchor`), after each fixed step. Dynamic bodies are pulled back
// (by mass when both are dynamic); kinematic and static bodies are fixed
// ends. The velocity along the link is removed, so a hanging body swings.
// Fields: "connectedBody", "connectedAnchor", "distance" (negative: the
// distance at start), "maxDistanceOnly" (a rope: only stretching is stopped).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

class DistanceJoint2D : public Component {
  ENGINE_COMPONENT(DistanceJoint2D)
 public:
  DistanceJoint2D() = default;
  ~DistanceJoint2D() override;

  Ref<Rigidbody2D> connectedBody;
  Vector2 connectedAnchor;
  float distance = -1;
  bool maxDistanceOnly = false;

  // World point of the other end of the link.
  Vector2 OtherEnd() const;
  void SerializeFields(Fields& f) override;
  // Takes the distance at start when none is authored.
  void Start() override;
  // Joins and leaves the joints settled each fixed step.
  void OnEnable() override;
  void OnDisable() override;

  // Engine internals: settle every enabled joint after a fixed step of dt seconds.
  static void SolveAll(float dt);
  static void ClearAll();

 private:
  void Solve(float dt);
  bool registered_ = false;
};

}  // namespace engine
