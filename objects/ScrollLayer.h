#pragma once
// Hands a touch to the room's scrolling layer, for fixed things that let a
// touch on them scroll the room (wall pieces, doors with things behind).
#include "engine/core/Math.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Objects {

class ScrollLayer {
 public:
  // The scrolling layer's answer for the same call, or null without one.
  static Core::IObject* PointerDown(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId);
  static Core::IObject* PointerDrag(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId);
  static Core::IObject* PointerUp(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId);
};

}  // namespace Game::Objects