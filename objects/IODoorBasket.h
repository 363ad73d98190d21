#pragma once
// A basket behind doors (a cupboard compartment). It never moves; while
// every door is shut its contents cannot be touched, and an object half
// behind a shut door cannot be grabbed through it.
#include <vector>

#include "objects/DoorsInFront.h"
#include "objects/IOBasket.h"

namespace Game::inline Objects {

class IBasketDoor;

class IODoorBasket : public IOBasket {
  ENGINE_COMPONENT(IODoorBasket)
 public:
  // --- authored ---
  // The doors in front of the basket; entities that are basket doors.
  std::vector<engine::Ref<Core::IEntity>> doors;

  // --- state ---
  // Held objects seen behind a shut door.
  std::vector<engine::Ref<Core::IObject>> inBetweenIObjects;

  void Init() override;
  void OnDestroy() override;
  // Put in while a door is shut: it follows the doors once in place.
  void OnObjectPlaced(Core::IObject* placed) override;
  void OnChildRemoved(Core::IEntity* removed) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  // After a tap on `door`: colliders of what is behind it follow it.
  void UpdateChildState(IBasketDoor* door);
  // True when every door is shut (and when there are none).
  bool CheckBothDoorsClosed() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  DoorsInFront doorsInFront_;
};

}  // namespace Game::Objects