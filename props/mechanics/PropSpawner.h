#pragma once
// What the props that make new objects share: a copy of a template made at a
// place under a node and joined to the room, a one-off effect, a sound.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace Core {
class IObject;
class InteractiveSystem;
}  // namespace Core

namespace Game::inline Props {

class PropSpawner {
 public:
  // A live copy of `tpl` under `parent` at world `at` with no rotation, or
  // null (logged for `who`) when there is no template or it makes no object.
  // The copy is not yet registered with a room.
  static Core::IObject* Make(const std::shared_ptr<engine::Prefab>& tpl, engine::Transform* parent,
                             engine::Vector3 at, const std::string& who);
  // A random entry of `list`, or null (logged for `who`) when it is empty.
  static std::shared_ptr<engine::Prefab> Pick(const std::vector<std::shared_ptr<engine::Prefab>>& list,
                                              const std::string& who);
  // Makes `effect` at world `at` under `parent` and plays its particles; the
  // copy removes itself after a few seconds. Nothing without an effect.
  static void PlayEffect(const std::shared_ptr<engine::Prefab>& effect, engine::Transform* parent, engine::Vector3 at);
  // Plays `key` once at full volume; nothing for an empty key.
  static void Sound(const std::string& key);
};

}  // namespace Game::Props