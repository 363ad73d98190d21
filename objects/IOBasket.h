#pragma once
// A container with a kind of its own: it goes on grounds, walls, surfaces,
// hands and other baskets, catches objects falling onto it and tells
// listeners what came in and went out.
#include <functional>

#include "objects/IOContainer.h"

namespace engine {
class BoxCollider2D;
}

namespace Game::inline Objects {

class IOBasket : public IOContainer {
  ENGINE_COMPONENT(IOBasket)
 public:
  // --- authored ---
  // The area that catches falling objects (optional).
  engine::Ref<engine::BoxCollider2D> obstructCollider;

  // Called with the entity once it is in, or once it has left.
  std::function<void(Core::IEntity*)> ChildAttached;
  std::function<void(Core::IEntity*)> ChildRemoved;

  void Init() override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* added) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects