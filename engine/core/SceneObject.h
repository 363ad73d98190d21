#pragma once
// SceneObject: a named node of a scene with a Transform, components, an active
// flag, a layer and a tag. Objects are owned by the World; game code holds raw
// pointers for the current frame and Ref<T> across frames.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct MessageArg;

class SceneObject : public Object {
 public:
  ~SceneObject() override;

  // A new active object at the root of `scene` (the active scene when null).
  static SceneObject* Create(const std::string& name = "New Game Object", Scene* scene = nullptr);
  // A new object whose transform is a RectTransform (UI); at the root of
  // `scene` (the active scene when null) when it has no parent.
  static SceneObject* CreateUI(const std::string& name, Transform* parent, Scene* scene = nullptr);

  Transform* transform() const { return transform_.get(); }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  // Layers are addressed by name; LayerMask bits come from Layers::Index.
  const std::string& layerName() const { return layerName_; }
  int layer() const { return layer_; }
  void SetLayer(const std::string& name);
  void SetLayer(int index);
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& t) { tag_ = t; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }

  // Components in the order they were added. Adding to an active object runs
  // Awake and OnEnable at once; Start comes before its first Update.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // By registered type name (scene files); nullptr and a log line when unknown.
  Component* AddComponentByName(const std::string& typeName);

  template <class T> T* GetComponent() const {
    if (auto* t = dynamic_cast<T*>(TransformComponent())) return t;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) if (Usable(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) if (Usable(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(includeInactive, out);
    return out;
  }
  // This object, then its parents.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survive scene loads (moved to the persistent scene). Root objects only;
  // a child's root is moved.
  void DontDestroyOnLoad();

  // Deliver to every component of this object; false when none took it.
  bool SendMessage(const std::string& method, const MessageArg& arg) const;

  // Walk "A/B/C" below this object.
  SceneObject* Find(const std::string& path) const;

  // Hierarchy shortcuts (children in order; the parent's object or null).
  int ChildCount() const;
  SceneObject* ChildAt(int i) const;
  SceneObject* ParentObject() const;

  // Engine internals.
  void Attach(std::unique_ptr<Component> c);
  void SetSceneInternal(Scene* s) { scene_ = s; }
  void RefreshActiveInHierarchy(bool parentActive, bool sendEvents);
  // This object alone; true when its state changed (its children follow).
  bool RefreshSelf(bool parentActive, bool sendEvents);

 private:
  SceneObject(const std::string& name, bool rect);
  static bool Usable(const Component* c);
  Component* TransformComponent() const;
  friend class World;
  friend class Transform;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::string layerName_ = "Default";
  int layer_ = 0;
  std::string tag_ = "Untagged";
};

// Named layers, shared by physics masks and cameras. Index 0 is "Default".
namespace Layers {
int Index(const std::string& name);  // registers new names; at most 32
const std::string& Name(int index);
inline unsigned Mask(const std::string& name) { return 1u << Index(name); }
inline constexpr unsigned kAll = 0xffffffffu;
}  // namespace Layers

// Instantiate: a deep copy of `original` and its children, components and
// fields; references inside the copied hierarchy point to the copies. The
// copies' names get " (Clone)" on the root. Parent is optional.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
  return Instantiate(originalComponent->gameObject(), parent)->template GetComponent<T>();
}
// Deferred to the end of the frame (or after `delay` seconds).
void Destroy(Object* obj, float delay = 0.0f);
void DestroyImmediate(Object* obj);

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
// Both walk the subtree in pre-order with an explicit stack, so a deep
// hierarchy cannot exhaust the call stack.
template <class T> T* SceneObject::GetComponentInChildren(bool inc) const {
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!inc && !o->activeInHierarchy_) continue;
    if (auto* t = o->template GetComponent<T>()) return t;
    for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->ChildAt(i));
  }
  return nullptr;
}
template <class T> void SceneObject::GetComponentsInChildren(bool inc, std::vector<T*>& out) const {
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!inc && !o->activeInHierarchy_) continue;
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) if (Usable(c.get())) out.push_back(t);
    for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->ChildAt(i));
  }
}
template <class T> T* SceneObject::GetComponentInParent(bool inc) const {
  for (const SceneObject* o = this; o; o = o->ParentObject()) {
    if (!inc && !o->activeInHierarchy_) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}
}  // namespace engine
