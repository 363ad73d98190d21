/*
 * Makes a basket's contents follow the doors in front of it. Init subscribes to the doors' taps; a
 * tap, like a newly placed object, leads to UpdateChildState, which hands the children and
 * inBetweenIObjects to the shared DoorsInFront code. OnPointerDown passes it the same list.
 */
#include "objects/IODoorBasket.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "objects/IBasketDoor.h"

namespace Game::inline Objects {

void IODoorBasket::Init() {
  IOBasket::Init();
  inBetweenIObjects.clear();
  engine::Ref<IODoorBasket> self(this);
  doorsInFront_.Listen(doors, [self](IBasketDoor* tapped) {
    if (IODoorBasket* basket = self.get()) basket->UpdateChildState(tapped);
  });
}

void IODoorBasket::OnDestroy() {
  doorsInFront_.StopListening();
  IOBasket::OnDestroy();
}

bool IODoorBasket::CheckBothDoorsClosed() const { return DoorsInFront::AllShut(doors); }

void IODoorBasket::UpdateChildState(IBasketDoor* door) { DoorsInFront::Follow(door, doors, child, inBetweenIObjects); }

Core::IObject* IODoorBasket::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // Never picked up itself.
  return DoorsInFront::PointerDown(this, doors, inBetweenIObjects, worldPoint, pointerId);
}

void IODoorBasket::OnObjectPlaced(Core::IObject* placed) {
  IOBasket::OnObjectPlaced(placed);
  // Nothing was tapped here, so each door is applied in turn; an empty reference or an entity that
  // is no basket door fails the cast and is skipped.
  for (auto& r : doors)
    if (auto* door = dynamic_cast<IBasketDoor*>(r.get())) UpdateChildState(door);
}

void IODoorBasket::OnChildRemoved(Core::IEntity* removed) {
  IOBasket::OnChildRemoved(removed);
  std::erase_if(inBetweenIObjects, [removed](const auto& r) { return !r || r.get() == removed; });
}

void IODoorBasket::SerializeFields(engine::Fields& f) {
  IOBasket::SerializeFields(f);
  f.refs("doors", doors);
}

}  // namespace Game::Objects
