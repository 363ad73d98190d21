#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterInputModule() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<PhysicsRaycaster2D>();
  World& w = World::Get();
  // Key states roll over before the events of the frame are dispatched.
  w.AddHook(FramePhase::BeginFrame, [] { Input::BeginFrame(); }, -10);
  w.AddHook(FramePhase::BeginFrame, [] { EventSystem::Process(); }, 0);
  w.AddResetHook([] {
    Input::Reset();
    EventSystem::Reset();
  });
}

}  // namespace engine
