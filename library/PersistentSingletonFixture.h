#pragma once
// Base of a component that exists once per app and survives scene loads. The
// first instance wins; a later copy removes its own scene object. Reading
// Instance() when there is none creates one on a new object.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace Quib::GameUtils {

namespace detail {
// "Game::SoundBank" for a C++ type: the name the created object gets.
inline std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
}
}  // namespace detail

template <class T>
class PersistentSingletonFixture : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = _instance.get()) return live;
    const std::string name = detail::FullTypeName(typeid(T));
    engine::Log::Info("Creating singleton instance of " + name);
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    T* created = obj->AddComponent<T>();
    _instance = created;
    obj->DontDestroyOnLoad();
    return created;
  }
  // The live instance or null, without creating one.
  static T* Existing() { return _instance.get(); }

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (T* live = _instance.get(); live && live != self) {
      engine::Destroy(gameObject());
      return;
    }
    _instance = self;
    gameObject()->DontDestroyOnLoad();
  }

 protected:
  PersistentSingletonFixture() = default;

 private:
  // Weak: reads null once the instance's object is destroyed, so the next
  // Instance() makes a fresh one instead of returning a dead pointer.
  static inline engine::Ref<T> _instance;
};

}  // namespace Quib::GameUtils
