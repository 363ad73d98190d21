/*
 * Hooks physics into the engine: component types become known to the registry, each fixed frame
 * moves the bodies and then solves the distance joints with the same time step, and a world reset
 * empties the broad phase, body and joint lists before restoring the settings.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderTree.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsModule() {
  static bool registered = false;
  // A second pass would add the hooks again, stepping bodies twice per fixed frame.
  if (registered) return;
  registered = true;
  ComponentRegistry::Register<BoxCollider2D>();
  ComponentRegistry::Register<CircleCollider2D>();
  ComponentRegistry::Register<PolygonCollider2D>();
  ComponentRegistry::Register<CapsuleCollider2D>();
  ComponentRegistry::Register<Rigidbody2D>();
  ComponentRegistry::Register<DistanceJoint2D>();
  World::Get().AddHook(
      FramePhase::Fixed,
      [] {
        // Bodies go first so that SolveAll sees this step's positions and velocities.
        Rigidbody2D::StepAll(Time::fixedDeltaTime());
        DistanceJoint2D::SolveAll(Time::fixedDeltaTime());
      },
      0);
  World::Get().AddResetHook([] {
    detail::ColliderTree::Get().Clear();
    Rigidbody2D::ClearAll();
    DistanceJoint2D::ClearAll();
    Physics2D::ResetSettings();
  });
}

}  // namespace engine
