#pragma once
// Base of a scene component that exists once per scene: the newest one is the
// instance. T is the derived class itself.
#include <functional>

#include "library/FixtureExtensions.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quib::GameUtils {

template <class T>
class SingletonFixture : public engine::Component {
 public:
  // Null once the instance has been destroyed.
  static T* Instance() { return static_cast<T*>(instance_.get()); }
  static void SetInstance(T* value) { instance_ = value; }

  engine::Transform* Transform() const { return cachedTransform_ ? cachedTransform_ : transform(); }

  // Runs `action` after `delay` seconds, on this component.
  engine::RoutineHandle Invoke(std::function<void()> action, float delay) {
    return Library::FixtureExtensions::Invoke(this, std::move(action), delay);
  }

  void Awake() override { cachedTransform_ = transform(); }

  // Only the instance itself clears the slot: an older copy going away must
  // not orphan the newer one that replaced it.
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 protected:
  // Registered at construction, so a subclass that overrides Awake without
  // calling this one is still the instance.
  SingletonFixture() { instance_ = this; }

 private:
  // Held as the base: during construction the object is not a T yet.
  static inline engine::Ref<engine::Component> instance_;
  engine::Transform* cachedTransform_ = nullptr;
};

}  // namespace Quib::GameUtils
