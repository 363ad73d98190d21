#pragma once
// What a door basket needs of a door in front of it: whether it is open,
// the entity whose bounds it covers, and a call after each tap.
#include "engine/ui/Signal.h"

namespace Core {
class IEntity;
}

namespace Game::inline Objects {

class IBasketDoor {
 public:
  virtual ~IBasketDoor() = default;
  // True in the open state (1), false when shut (0).
  virtual bool IsDoorOpen() const = 0;
  // The door itself, for its bounds and colliders.
  virtual Core::IEntity* DoorEntity() = 0;
  // Raised once a tap has set the door's new state.
  engine::Signal<IBasketDoor*> DoorTapped;
};

}  // namespace Game::Objects