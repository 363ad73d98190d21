#pragma once
// Rigidbody2D: moves its object each fixed step. Dynamic bodies fall under
// Physics2D::gravity times gravityScale and carry their velocity; kinematic
// bodies move only by their velocity (or MovePosition); static bodies stay.
// Integration is plain Euler and bodies do not collide with each other.
// Fields: "bodyType" ("Dynamic"/"Kinematic"/"Static" or 0/1/2),
// "gravityScale", "simulated", "mass", "drag", "angularDrag", "velocity",
// "angularVelocity".
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
  ENGINE_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // A body that is not simulated is left where it is.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on) { simulated_ = on; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v);
  float angularVelocity() const { return angularVelocity_; }  // degrees per second
  void SetAngularVelocity(float w);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float mass() const { return mass_; }
  void SetMass(float m);  // must be > 0
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);

  // World position and z rotation of the object.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;
  void SetRotation(float degrees);

  // Dynamic bodies only. A force acts over the next fixed step; an impulse
  // changes the velocity at once.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves there during the next fixed step (kinematic movement).
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  void SerializeFields(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine internals: advance every simulated body by dt seconds.
  static void StepAll(float dt);
  static void ClearAll();

 private:
  void Step(float dt);
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  Vector2 force_;
  float torque_ = 0;
  bool hasMoveTarget_ = false;
  Vector2 moveTarget_;
  bool hasRotateTarget_ = false;
  float rotateTarget_ = 0;
  bool registered_ = false;
};

}  // namespace engine
