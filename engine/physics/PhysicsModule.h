#pragma once

namespace engine {

// Registers the collider and Rigidbody2D component types, the fixed-step
// hook that moves rigidbodies and the world-reset hook (broad phase, bodies,
// Physics2D settings). Safe to call more than once.
void RegisterPhysicsModule();

}  // namespace engine
