/*
 * Passes a named animation event on as a prefixed message, either up the parent chain or through
 * the whole subtree, and logs a warning when nobody takes it. Delivery does not stop at the first
 * receiver.
 */
#include "app/ui/AnimationEventsDelegate.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace Game::inline App {

namespace {
// A receiver that throws must not stop the animation.
bool Deliver(engine::SceneObject* o, const std::string& message) {
  try {
    return o->SendMessage(message, engine::MessageArg{});
  } catch (const std::exception& e) {
    engine::Log::Error(message + " on " + o->GetName() + " failed: " + e.what());
    // A receiver that threw still counts as one, so the failure is logged once and no missing
    // receiver warning follows.
    return true;
  }
}

bool DeliverDown(engine::SceneObject* o, const std::string& message) {
  bool any = Deliver(o, message);
  // The recursive call stands left of the ||; the other way round, the first answer would cut off
  // the remaining children.
  for (int i = 0; i < o->ChildCount(); ++i) any = DeliverDown(o->ChildAt(i), message) || any;
  return any;
}
}  // namespace

bool AnimationEventsDelegate::SendEventUpwards(const std::string& eventName) {
  const std::string message = kPrefix + eventName;
  bool any = false;
  for (engine::Transform* t = transform(); t; t = t->parent()) any = Deliver(t->gameObject(), message) || any;
  if (!any) engine::Log::Warning(message + " from " + GetName() + " has no receiver");
  return any;
}

bool AnimationEventsDelegate::SendEvent(const std::string& eventName) {
  const std::string message = kPrefix + eventName;
  const bool any = DeliverDown(gameObject(), message);
  if (!any) engine::Log::Warning(message + " from " + GetName() + " has no receiver");
  return any;
}

bool AnimationEventsDelegate::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  // True means the method name was known, even if the relayed event, such as "AE_Open" for "Open",
  // found no receiver.
  if (method == "SendEventUpwards") SendEventUpwards(arg.stringParameter);
  else if (method == "SendEvent") SendEvent(arg.stringParameter);
  else return false;
  return true;
}

}  // namespace Game::App
