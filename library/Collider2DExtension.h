#pragma once
// Collider copies and fits, bounds overlap and random points inside bounds.
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace Library {

struct Collider2DExtension {
  // Copies the shape (box size, polygon paths, circle radius, capsule size
  // and direction) by the source's own class, then the offset. A destination
  // of another class gets only the offset, with a log line.
  static void CopyFrom(engine::Collider2D* dest, const engine::Collider2D* source);
  // Adds a collider of the same class as `like` to `o` (a box when there is none to copy).
  static engine::Collider2D* AddLike(engine::SceneObject* o, const engine::Collider2D* like);
  // A box collider takes the sprite's bounds: size and centre as offset.
  // Other colliders are left as they are. `position` is not used.
  static void ClampToSprite(engine::Collider2D* collider, const engine::Sprite* sprite,
                            engine::Vector3 position = {});
  // World bounds overlap in x and y (touching counts) and b lies within the
  // room's depth range [-999, 999].
  static bool IsOverlapping(const engine::Collider2D* a, const engine::Collider2D* b);
  // A uniform random point of the world bounds (ends included).
  static engine::Vector2 GetRandomPoint(const engine::Collider2D* collider);
  // The same point in `parent`'s local space.
  static engine::Vector2 GetLocalRandomPoint(const engine::Collider2D* collider, const engine::Transform* parent);
};

}  // namespace Library
