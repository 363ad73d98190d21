/*
 * Integrates velocities and writes the results to the transforms. Enabled bodies sit in one sorted
 * list that StepAll walks each fixed step. Forces, torques and move targets are only stored when
 * requested; the next Step uses or discards them. Setters refuse values that would break the
 * integration and keep the old ones, and loading goes through the same setters.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
// Kept in instance-id order so that a step always visits bodies alike.
std::vector<Rigidbody2D*>& Bodies() {
  // Never freed, so a body destroyed during static teardown can still take itself off the list.
  static auto* bodies = new std::vector<Rigidbody2D*>();
  return *bodies;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A NaN or infinity let in here would carry over from step to step and reach the transform.
bool CheckFinite(const char* what, float v) {
  if (std::isfinite(v)) return true;
  Log::Warning(std::string("Rigidbody2D: ") + what + " must be finite; keeping the old value");
  return false;
}
bool CheckFinite(const char* what, Vector2 v) {
  if (Finite(v)) return true;
  Log::Warning(std::string("Rigidbody2D: ") + what + " must be finite; keeping the old value");
  return false;
}
bool CheckNonNegative(const char* what, float v) {
  if (std::isfinite(v) && v >= 0) return true;
  Log::Warning(std::string("Rigidbody2D: ") + what + " must be finite and >= 0 (got " + std::to_string(v) +
               "); keeping the old value");
  return false;
}

// These names are also the saved form of "bodyType", which SerializeFields compares against when
// reading.
const char* BodyTypeName(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return "Dynamic";
    case RigidbodyType2D::Kinematic: return "Kinematic";
    case RigidbodyType2D::Static: return "Static";
  }
  return "Dynamic";
}
}  // namespace

// Leaves the list before the memory goes, or StepAll would call a dead body. Does nothing if
// already unregistered.
Rigidbody2D::~Rigidbody2D() { OnDisable(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (t != RigidbodyType2D::Dynamic && t != RigidbodyType2D::Kinematic && t != RigidbodyType2D::Static) {
    Log::Warning("Rigidbody2D: unknown body type " + std::to_string(static_cast<int>(t)) + "; keeping " +
                 BodyTypeName(bodyType_));
    return;
  }
  bodyType_ = t;
  // Static drops its motion, so switching back to Dynamic does not resume the old speed. Kinematic
  // keeps it.
  if (t == RigidbodyType2D::Static) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (CheckFinite("velocity", v)) velocity_ = v;
}
void Rigidbody2D::SetAngularVelocity(float w) {
  if (CheckFinite("angularVelocity", w)) angularVelocity_ = w;
}
void Rigidbody2D::SetGravityScale(float s) {
  if (CheckFinite("gravityScale", s)) gravityScale_ = s;
}
void Rigidbody2D::SetMass(float m) {
  // Mass is a divisor in Step and in impulses, so zero is refused too.
  if (std::isfinite(m) && m > 0) {
    mass_ = m;
    return;
  }
  Log::Warning("Rigidbody2D: mass must be > 0 (got " + std::to_string(m) + "); keeping " + std::to_string(mass_));
}
void Rigidbody2D::SetDrag(float d) {
  if (CheckNonNegative("drag", d)) drag_ = d;
}
void Rigidbody2D::SetAngularDrag(float d) {
  if (CheckNonNegative("angularDrag", d)) angularDrag_ = d;
}

Vector2 Rigidbody2D::position() const {
  Vector3 p = transform()->position();
  return {p.x, p.y};
}
void Rigidbody2D::SetPosition(Vector2 p) {
  if (!CheckFinite("position", p)) return;
  // Keeps z, which the 2D position does not carry.
  transform()->SetPosition({p.x, p.y, transform()->position().z});
}
float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }
void Rigidbody2D::SetRotation(float degrees) {
  if (CheckFinite("rotation", degrees)) transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!CheckFinite("force", force) || bodyType_ != RigidbodyType2D::Dynamic) return;
  // With mass 2, an impulse of 6 adds 3 to the velocity now; a force of 6 adds 0.06 in a step of
  // 0.02 s.
  if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
  else force_ += force;
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!CheckFinite("torque", torque) || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) angularVelocity_ += torque / mass_;
  else torque_ += torque;
}
// Only stores the target; a later call before the next step replaces it.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (!CheckFinite("MovePosition target", p)) return;
  moveTarget_ = p;
  hasMoveTarget_ = true;
}
void Rigidbody2D::MoveRotation(float degrees) {
  if (!CheckFinite("MoveRotation target", degrees)) return;
  rotateTarget_ = degrees;
  hasRotateTarget_ = true;
}

// Updates velocity first and then moves by the new velocity. From rest, with default gravity and
// dt 0.02, velocity.y becomes -0.1962 and the body drops 0.003924 in the first step.
void Rigidbody2D::Step(float dt) {
  if (!simulated_ || bodyType_ == RigidbodyType2D::Static) {
    // Discards pending requests, so they do not all take effect once the body can move again.
    force_ = {};
    torque_ = 0;
    hasMoveTarget_ = hasRotateTarget_ = false;
    return;
  }
  if (bodyType_ == RigidbodyType2D::Dynamic) {
    // Gravity is an acceleration and ignores mass; accumulated force is divided by it.
    velocity_ += (Physics2D::gravity * gravityScale_ + force_ / mass_) * dt;
    // With drag >= 0 this factor stays between 0 and 1, so drag slows a body but cannot reverse
    // it. Drag 5 at dt 0.02 gives 1 / 1.1, about 0.91.
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    angularVelocity_ += torque_ / mass_ * dt;
    angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
  }
  // Cleared for kinematic bodies as well, which may hold force gathered while they were Dynamic.
  force_ = {};
  torque_ = 0;

  Transform* t = transform();
  const Vector3 pos = t->position();
  Vector2 p{pos.x, pos.y};
  // A target replaces the velocity's movement for this step but leaves the velocity itself
  // unchanged.
  if (hasMoveTarget_) p = moveTarget_;
  else p += velocity_ * dt;
  hasMoveTarget_ = false;
  // A body at rest does not touch its transform, giving its colliders no cause to refresh.
  if (p.x != pos.x || p.y != pos.y) t->SetPosition({p.x, p.y, pos.z});

  if (hasRotateTarget_) {
    t->SetRotation(Quaternion::Euler(0, 0, rotateTarget_));
    hasRotateTarget_ = false;
  } else if (angularVelocity_ != 0) {
    t->SetRotation(Quaternion::Euler(0, 0, rotation() + angularVelocity_ * dt));
  }
}

void Rigidbody2D::StepAll(float dt) {
  // Written this way round so that a NaN dt is turned away too.
  if (!(dt > 0)) return;
  auto& bodies = Bodies();
  for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->Step(dt);
}

void Rigidbody2D::ClearAll() {
  // Without dropping the flags, surviving bodies would be refused by OnEnable and never step
  // again.
  for (Rigidbody2D* b : Bodies()) b->registered_ = false;
  Bodies().clear();
}

void Rigidbody2D::OnEnable() {
  if (registered_) return;
  auto& bodies = Bodies();
  // Finds the place by instance id, keeping the list sorted without a full sort.
  auto at = std::lower_bound(bodies.begin(), bodies.end(), this,
                             [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  bodies.insert(at, this);
  registered_ = true;
}

void Rigidbody2D::OnDisable() {
  if (!registered_) return;
  auto& bodies = Bodies();
  bodies.erase(std::remove(bodies.begin(), bodies.end(), this), bodies.end());
  registered_ = false;
}

void Rigidbody2D::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  // Copies start from the current values and pass through the setters after reading, so bad file
  // data is refused like any other input.
  float gravityScale = gravityScale_, mass = mass_, drag = drag_, angularDrag = angularDrag_;
  float angularVelocity = angularVelocity_;
  Vector2 velocity = velocity_;
  f("gravityScale", gravityScale);
  f("simulated", simulated_);
  f("mass", mass);
  f("drag", drag);
  f("angularDrag", angularDrag);
  f("velocity", velocity);
  f("angularVelocity", angularVelocity);
  if (f.writing()) {
    f.node()["bodyType"] = BodyTypeName(bodyType_);
    return;
  }
  SetGravityScale(gravityScale);
  SetMass(mass);
  SetDrag(drag);
  SetAngularDrag(angularDrag);
  SetVelocity(velocity);
  SetAngularVelocity(angularVelocity);
  if (!f.has("bodyType") || f.node()["bodyType"].is_null()) return;
  const nlohmann::json& j = f.node()["bodyType"];
  for (RigidbodyType2D t : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static})
    if (j == BodyTypeName(t) || j == static_cast<int>(t)) {
      // Applied after the velocities, so loading Static ends with both at zero.
      SetBodyType(t);
      return;
    }
  Log::Warning("Rigidbody2D: bodyType must be \"Dynamic\", \"Kinematic\" or \"Static\" (got " + j.dump() +
               "); keeping " + BodyTypeName(bodyType_));
}

}  // namespace engine
