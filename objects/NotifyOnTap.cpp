/*
 * Sends one configured message up the parent chain on both enable and disable, with empty
 * arguments, so receivers are not told which of the two happened. An empty name sends nothing.
 */
#include "objects/NotifyOnTap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void NotifyOnTap::OnEnable() {
  IObject::OnEnable();
  Notify();
}

void NotifyOnTap::OnDisable() {
  IObject::OnDisable();
  Notify();
}

void NotifyOnTap::Notify() {
  if (Callback_Function.empty()) return;
  bool handled = false;
  for (engine::Transform* t = transform(); t; t = t->parent())
    handled = t->gameObject()->SendMessage(Callback_Function, {}) || handled;
  if (!handled) engine::Log::Error("no receiver for " + Callback_Function + " from " + GetName());
}

void NotifyOnTap::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("Callback_Function", Callback_Function);
}

}  // namespace Game::Objects
