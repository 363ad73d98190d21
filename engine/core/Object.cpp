/*
 * Maps instance ids to live objects: the constructor adds an entry, the destructor clears the life
 * token that weak references watch and removes it.
 */
#include "engine/core/Object.h"

#include <unordered_map>

namespace engine {

namespace {
int g_nextInstanceId = 1;
std::unordered_map<int, Object*>& Registry() {
  static std::unordered_map<int, Object*> r;
  return r;
}
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++), alive_(std::make_shared<bool>(true)) {
  Registry()[instanceId_] = this;
}

Object::~Object() {
  *alive_ = false;
  Registry().erase(instanceId_);
}

Object* Object::FindByInstanceID(int id) {
  auto it = Registry().find(id);
  // MarkDead can clear the token before destruction, hence the IsAlive check.
  return (it != Registry().end() && it->second->IsAlive()) ? it->second : nullptr;
}

}  // namespace engine
