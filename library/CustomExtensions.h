#pragma once
// Shortcuts over an object's direct children and components.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Library {

struct CustomExtensions {
  // The direct children's objects, in order.
  static std::vector<engine::SceneObject*> GetChildSceneNodes(const engine::SceneObject* object) {
    std::vector<engine::SceneObject*> out;
    if (!object) return out;
    for (int i = 0, n = object->ChildCount(); i < n; ++i) out.push_back(object->ChildAt(i));
    return out;
  }
  static std::vector<engine::SceneObject*> GetChildSceneNodes(const engine::Transform* t) {
    return GetChildSceneNodes(t ? t->gameObject() : nullptr);
  }

  // One entry per direct child: its T, or null when it has none (so the
  // indices line up with the children).
  template <class T>
  static std::vector<T*> GetChildComponents(const engine::SceneObject* object) {
    std::vector<T*> out;
    for (engine::SceneObject* c : GetChildSceneNodes(object)) out.push_back(c->GetComponent<T>());
    return out;
  }
  template <class T>
  static std::vector<T*> GetChildComponents(const engine::Transform* t) {
    return GetChildComponents<T>(t ? t->gameObject() : nullptr);
  }

  // The object's T; a missing one is added and handed to `initializer` first.
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* object, const std::function<void(T*)>& initializer = {}) {
    if (!object) return nullptr;
    if (T* c = object->GetComponent<T>()) return c;
    T* c = object->AddComponent<T>();
    if (initializer) initializer(c);
    return c;
  }
};

}  // namespace Library
