#pragma once
// Base of scene objects and components: a unique instance id, a name, and a
// life token so that weak references (Ref<T>) can tell a destroyed object.
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the life of the process; increases with creation order.
  int GetInstanceID() const { return instanceId_; }
  // False once Destroy has taken effect (or while it is pending and
  // IsDestroying() is true, the object is still usable until the frame ends).
  bool IsAlive() const { return *alive_; }
  bool IsDestroying() const { return destroying_; }

  virtual const std::string& GetName() const { return name_; }
  virtual void SetName(const std::string& n) { name_ = n; }

  const std::shared_ptr<bool>& LifeToken() const { return alive_; }

  // Live object by instance id, or nullptr.
  static Object* FindByInstanceID(int id);

 protected:
  Object();
  void MarkDestroying() { destroying_ = true; }
  void MarkDead() { *alive_ = false; }
  friend class World;
  friend class SceneObject;

 private:
  int instanceId_;
  std::string name_;
  std::shared_ptr<bool> alive_;
  bool destroying_ = false;
};

// Weak reference to an Object (or a subclass). Reads as null once the target
// has been destroyed, like the engine's "fake null".
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { reset(p); }  // NOLINT
  void reset(T* p = nullptr) {
    ptr_ = p;
    if (p) life_ = static_cast<const Object*>(p)->LifeToken(); else life_.reset();
  }
  Ref& operator=(T* p) { reset(p); return *this; }
  T* get() const {
    if (!ptr_) return nullptr;
    auto l = life_.lock();
    return (l && *l) ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> life_;
};

// True when p is non-null and not destroyed.
inline bool IsAlive(const Object* p) { return p && p->IsAlive(); }

}  // namespace engine
