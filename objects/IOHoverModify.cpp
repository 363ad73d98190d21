/*
 * Runs a reaction routine between a tool's hover start and hover end, both of which arrive as
 * messages named by string. The start message restarts the routine held in the shared handle and
 * the end message stops it. Subclasses supply the effect by overriding Change.
 */
#include "objects/IOHoverModify.h"

#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IOHoverModify::Init() { id = selfID; }

// A static target is never taken by the finger.
Core::IObject* IOHoverModify::OnPointerDown(engine::Vector2 p, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDown(p, pointerId);
}
Core::IObject* IOHoverModify::OnPointerDrag(engine::Vector2 p, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDrag(p, pointerId);
}
Core::IObject* IOHoverModify::OnPointerUp(engine::Vector2 p, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerUp(p, pointerId);
}

engine::Routine IOHoverModify::Change() { co_await engine::Wait::NextFrame(); }

void IOHoverModify::HoverEnterDetected() {
  // One reaction at a time: a new hover restarts it.
  coroutine.Stop();
  coroutine = StartCoroutine(Change());
}

// Stopping cuts Change off at the wait it has reached, so a subclass cannot count on the code
// after that wait to undo its effect.
void IOHoverModify::HoverExitDetected() { coroutine.Stop(); }

bool IOHoverModify::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "HoverEnterDetected") {
    HoverEnterDetected();
    return true;
  }
  if (method == "HoverExitDetected") {
    HoverExitDetected();
    return true;
  }
  // Returning true marks a message as handled; other names go on to the base.
  return IObject::ReceiveMessage(method, arg);
}

void IOHoverModify::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("selfID", selfID);
}

}  // namespace Game::Objects
