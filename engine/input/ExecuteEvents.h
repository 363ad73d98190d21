#pragma once
// Delivering an event to the handler components of an object.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(obj, [&](auto* h) { h->OnPointerClick(data); });
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
namespace ExecuteEvents {

// A component that may take events now: alive, enabled, active in hierarchy.
inline bool Listening(const Component* c) { return c && c->IsAlive() && !c->IsDestroying() && c->isActiveAndEnabled(); }

template <class I>
bool CanHandle(const SceneObject* o) {
  if (!o || !o->IsAlive()) return false;
  for (auto& c : o->components())
    if (dynamic_cast<I*>(c.get()) && Listening(c.get())) return true;
  return false;
}

// The object itself or its nearest parent that can handle I.
template <class I>
SceneObject* GetEventHandler(SceneObject* o) {
  for (SceneObject* p = o; p; p = p->ParentObject())
    if (CanHandle<I>(p)) return p;
  return nullptr;
}

// Calls `fn(I*)` on every listening component of `o` implementing I. Handlers
// may destroy things, so each is checked again just before its call.
template <class I, class F>
bool Execute(SceneObject* o, F&& fn) {
  if (!o || !o->IsAlive()) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : o->components())
    if (dynamic_cast<I*>(c.get()) && Listening(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (auto& r : targets) {
    Component* c = r.get();
    if (!Listening(c)) continue;
    fn(dynamic_cast<I*>(c));
    any = true;
  }
  return any;
}

// Execute on the handler found from `o` upwards; returns the object that took it.
template <class I, class F>
SceneObject* ExecuteHierarchy(SceneObject* o, F&& fn) {
  SceneObject* h = GetEventHandler<I>(o);
  if (h) Execute<I>(h, fn);
  return h;
}

}  // namespace ExecuteEvents
}  // namespace engine
