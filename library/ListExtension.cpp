/*
 * Forwards the box overload to the general collider version, so both pick points alike.
 */
#include "library/ListExtension.h"

#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"

namespace Library {

engine::Vector2 ListExtension::GetRandomPoint(const engine::BoxCollider2D* box) {
  return Collider2DExtension::GetRandomPoint(box);
}

}  // namespace Library
