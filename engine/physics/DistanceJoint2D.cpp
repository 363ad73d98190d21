/*
 * Holds bodies at a set distance by correcting their positions directly instead of applying
 * forces. Enabled joints sit in one shared list, and SolveAll passes over it several times; each
 * Solve moves the dynamic ends along the link and strips their velocity along it. Start replaces a
 * negative distance with the current one, and Solve skips a joint whose distance is still
 * negative.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
std::vector<DistanceJoint2D*>& Joints() {
  static std::vector<DistanceJoint2D*> joints;
  return joints;
}
// Passes over a chain per step: each pass settles a link against its neighbours.
constexpr int kIterations = 6;

bool Moves(const Rigidbody2D* b) {
  return b && b->simulated() && b->bodyType() == RigidbodyType2D::Dynamic;
}
}  // namespace

DistanceJoint2D::~DistanceJoint2D() { OnDisable(); }

Vector2 DistanceJoint2D::OtherEnd() const {
  // A connected body takes precedence, and connectedAnchor is then ignored.
  if (const Rigidbody2D* other = connectedBody.get()) return other->position();
  return connectedAnchor;
}

void DistanceJoint2D::Start() {
  if (distance >= 0) return;
  const Vector3 p = transform()->position();
  distance = (Vector2{p.x, p.y} - OtherEnd()).magnitude();
}

void DistanceJoint2D::Solve(float dt) {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  Rigidbody2D* other = connectedBody.get();
  const bool moveSelf = Moves(body), moveOther = Moves(other);
  // Past this point at least one end moves, so wa + wb is not zero for finite masses.
  if (!moveSelf && !moveOther) return;
  const Vector2 a = body ? body->position() : Vector2{transform()->position().x, transform()->position().y};
  const Vector2 b = OtherEnd();
  const Vector2 d = a - b;
  const float len = d.magnitude();
  // Ends that coincide give no direction to correct along.
  if (len < 1e-6f || distance < 0) return;
  if (maxDistanceOnly && len <= distance) return;
  const Vector2 n = d / len;
  const float error = len - distance;
  const float wa = moveSelf ? 1.0f / body->mass() : 0.0f, wb = moveOther ? 1.0f / other->mass() : 0.0f;
  // At length 5, distance 3 and masses 1 and 3, the error is 2, the weights 1 and 1/3 and the
  // share 1.5, so the ends move 1.5 and 0.5. A negative error pushes them apart.
  const float share = error / (wa + wb);
  if (moveSelf) {
    body->SetPosition(a - n * (share * wa));
    const Vector2 v = body->velocity();
    body->SetVelocity(v - n * Vector2::Dot(v, n));
  }
  if (moveOther) {
    other->SetPosition(b + n * (share * wb));
    const Vector2 v = other->velocity();
    other->SetVelocity(v - n * Vector2::Dot(v, n));
  }
  (void)dt;
}

void DistanceJoint2D::SolveAll(float dt) {
  if (!(dt > 0)) return;
  for (int i = 0; i < kIterations; ++i)
    for (DistanceJoint2D* j : Joints()) j->Solve(dt);
}

void DistanceJoint2D::ClearAll() {
  // Flags are reset with the list, so a surviving joint can register again and its OnDisable does
  // nothing.
  for (DistanceJoint2D* j : Joints()) j->registered_ = false;
  Joints().clear();
}

void DistanceJoint2D::OnEnable() {
  if (registered_) return;
  auto& joints = Joints();
  // Kept in instance ID order, since joints sharing a body affect each other and the result would
  // otherwise depend on the order of enabling.
  auto at = std::lower_bound(joints.begin(), joints.end(), this, [](const DistanceJoint2D* x, const DistanceJoint2D* y) {
    return x->GetInstanceID() < y->GetInstanceID();
  });
  joints.insert(at, this);
  registered_ = true;
}

void DistanceJoint2D::OnDisable() {
  if (!registered_) return;
  auto& joints = Joints();
  joints.erase(std::remove(joints.begin(), joints.end(), this), joints.end());
  registered_ = false;
}

void DistanceJoint2D::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f.ref("connectedBody", connectedBody);
  f("connectedAnchor", connectedAnchor);
  f("distance", distance);
  f("maxDistanceOnly", maxDistanceOnly);
}

}  // namespace engine
