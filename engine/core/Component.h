#pragma once
// Component: behaviour attached to a SceneObject, with the engine's lifecycle.
//
// Order (the same as a mainstream engine): Awake and OnEnable when the object
// first becomes active in the hierarchy; Start before the component's first
// Update; Update, then LateUpdate each frame; OnDisable when it or its object
// is deactivated; OnDestroy when the object or component is destroyed (at the
// end of the frame). OnApplicationPause(bool) and OnApplicationQuit() are sent
// to every live component.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Fields;

// Argument of a message sent by name (animation events, SendMessage).
struct MessageArg {
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  Object* objectReferenceParameter = nullptr;
};

// Put inside every concrete component class: the name the scene files and the
// component registry use for the type.
#define ENGINE_COMPONENT(T)                                        \
 public:                                                           \
  static constexpr const char* kTypeName = #T;                     \
  const char* TypeName() const override { return kTypeName; }      \
                                                                   \
 private:

class Component : public Object {
 public:
  ~Component() override;

  virtual const char* TypeName() const = 0;

  SceneObject* gameObject() const { return owner_; }
  // Held here as well as on the object: renderers ask for it thousands of times a frame.
  Transform* transform() const { return transform_; }
  const std::string& GetName() const override;
  void SetName(const std::string& n) override;

  // Behaviours can be switched off without deactivating the object.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks; all default to nothing. (Update, LateUpdate and
  // FixedUpdate are below.)
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Field reflection used by scene loading, prefabs and Instantiate: read or
  // write every authored field by name. Call the base class first.
  virtual void SerializeFields(Fields& /*f*/) {}
  // Called after all components of a loaded/cloned hierarchy have read their
  // fields (references resolved), before Awake.
  virtual void OnAfterDeserialize() {}

  // A message by method name (animation events, SendMessage). Return true when
  // the name is one of this component's methods.
  virtual bool ReceiveMessage(const std::string& /*method*/, const MessageArg& /*arg*/) { return false; }

  // Routines run on this component: they stop when the object is deactivated
  // or destroyed, or the component is destroyed (like the engine's coroutines).
  RoutineHandle StartCoroutine(Routine r);
  void StopCoroutine(const RoutineHandle& h);
  void StopAllCoroutines();

  // Lookups on the owning object (see SceneObject for semantics).
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  bool CompareTag(const std::string& tag) const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class World;
  // The per-frame hooks, overridden where a component has something to do
  // each frame. The world drops a component from a pass once the default
  // has run for it: a type that does not override a hook never will, so an
  // idle room does not call thousands of empty functions a frame. Private,
  // so an override cannot call the default (which would take it out of the
  // pass); an override may be public.
  virtual void Update() { idlePasses_ |= kIdleUpdate; }
  virtual void LateUpdate() { idlePasses_ |= kIdleLateUpdate; }
  virtual void FixedUpdate() { idlePasses_ |= kIdleFixedUpdate; }
  static constexpr uint8_t kIdleUpdate = 1, kIdleLateUpdate = 2, kIdleFixedUpdate = 4;
  uint8_t idlePasses_ = 0;
  SceneObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, which it keeps for life
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return owner_->GetComponentsInChildren<T>(inc);
}
template <class T> void Component::GetComponentsInChildren(bool inc, std::vector<T*>& out) const {
  owner_->GetComponentsInChildren<T>(inc, out);
}
template <class T> T* Component::GetComponentInParent(bool inc) const { return owner_->GetComponentInParent<T>(inc); }
}  // namespace engine
