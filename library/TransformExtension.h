#pragma once
// Searches and look-ups over the transform hierarchy. Every search here sees
// inactive objects too: the room's helpers and colliders are often switched
// off while they are looked up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"


#include <nlohmann/json.hpp>

namespace Library {

struct TransformExtension {
  // A direct child (or "A/B" path) first, else depth-first through the
  // children; the first match.
  static engine::Transform* FindDeepChild(engine::Transform* parent, const std::string& name);
  // The direct match (if any), then every match in each child's subtree.
  static std::vector<engine::Transform*> FindAllDeepChildren(engine::Transform* parent, const std::string& name);
  // The first direct child of that name, active or not.
  static engine::Transform* FindChildIncludingInactive(engine::Transform* parent, const std::string& name);
  // One level per name; null as soon as a level is missing.
  static engine::Transform* FindByHierarchy(engine::Transform* parent, const std::vector<std::string>& names);

  // The direct child `childName` (created empty at local origin when
  // missing) and its T (an Add of Concrete when missing). True when the
  // component had to be added.
  template <class T, class Concrete = T>
  static bool FetchComponentInChild(engine::Transform* parent, const std::string& childName, T*& component);

  // T on the transform or its nearest ancestor that has one.
  template <class T>
  static T* GetComponentInParentRecursivly(engine::Transform* transform);

  // Every T below `transform` (not on it), depth-first, skipping each listed
  // transform with its whole subtree. Appends to `list`.
  template <class T>
  static void GetComponentsInChildren(engine::Transform* transform, const std::vector<engine::Transform*>& excludeParents,
                                      std::vector<T*>& list);
  // The same into a new list, which is returned.
  template <class T>
  static std::vector<T*> GetComponentsInChildren(engine::Transform* transform,
                                                 const std::vector<engine::Transform*>& excludeParents);

  // Appends "localPosition", "localScale" and "localRotation" to `node` (an
  // object; anything else is replaced by one) and returns it.
  static nlohmann::json ToJSON(const engine::Transform* transform, nlohmann::json node);
  static nlohmann::json ToJSON(const engine::Transform* transform);
  // Reads those keys back; a missing or malformed key leaves that part as is.
  static void FromJSON(engine::Transform* transform, const nlohmann::json& node);

  // Internal: creates the named child at local origin.
  static engine::Transform* CreateChild(engine::Transform* parent, const std::string& name);
};

template <class T, class Concrete>
bool TransformExtension::FetchComponentInChild(engine::Transform* parent, const std::string& childName,
                                               T*& component) {
  component = nullptr;
  if (!parent) return false;
  engine::Transform* child = FindChildIncludingInactive(parent, childName);
  if (!child) child = CreateChild(parent, childName);
  component = child->gameObject()->GetComponent<T>();
  if (component) return false;
  component = child->gameObject()->AddComponent<Concrete>();
  return true;
}

template <class T>
T* TransformExtension::GetComponentInParentRecursivly(engine::Transform* transform) {
  for (engine::Transform* t = transform; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
void TransformExtension::GetComponentsInChildren(engine::Transform* transform,
                                                 const std::vector<engine::Transform*>& excludeParents,
                                                 std::vector<T*>& list) {
  if (!transform) return;
  for (engine::Transform* child : transform->children()) {
    bool excluded = false;
    for (const engine::Transform* e : excludeParents)
      if (e == child) excluded = true;
    if (excluded) continue;
    for (T* c : child->gameObject()->GetComponents<T>()) list.push_back(c);
    GetComponentsInChildren<T>(child, excludeParents, list);
  }
}

template <class T>
std::vector<T*> TransformExtension::GetComponentsInChildren(engine::Transform* transform,
                                                            const std::vector<engine::Transform*>& excludeParents) {
  std::vector<T*> list;
  GetComponentsInChildren<T>(transform, excludeParents, list);
  return list;
}

}  // namespace Library
