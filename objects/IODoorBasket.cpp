#include "objects/IODoorBasket.h"

#include <algorithm>

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/IBasketDoor.h"

namespace Game {

namespace {
IBasketDoor* AsDoor(const engine::Ref<Core::IEntity>& r) { return dynamic_cast<IBasketDoor*>(r.get()); }

// `o` lies entirely within the door's bounds.
bool LiesBehind(Core::IEntity* door, Core::IObject* o) {
  return o->Left() >= door->Left() && o->Right() <= door->Right() && o->Bottom() >= door->Bottom() &&
         o->Top() <= door->Top();
}

bool Listed(const std::vector<engine::Ref<Core::IObject>>& list, const Core::IObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; });
}
}  // namespace

void IODoorBasket::Init() {
  IOBasket::Init();
  inBetweenIObjects.clear();
  StopListening();
  for (auto& r : doors) {
    IBasketDoor* door = AsDoor(r);
    if (!door) continue;
    engine::Ref<IODoorBasket> self(this);
    const int id = door->DoorTapped.AddListener([self](IBasketDoor* tapped) {
      if (IODoorBasket* basket = self.get()) basket->UpdateChildState(tapped);
    });
    listening_.push_back({r, id});
  }
}

void IODoorBasket::StopListening() {
  for (auto& l : listening_)
    if (IBasketDoor* door = AsDoor(l.door)) door->DoorTapped.RemoveListener(l.listener);
  listening_.clear();
}

void IODoorBasket::OnDestroy() {
  StopListening();
  IOBasket::OnDestroy();
}

bool IODoorBasket::CheckBothDoorsClosed() const {
  return std::none_of(doors.begin(), doors.end(), [](const auto& r) {
    IBasketDoor* door = AsDoor(r);
    return door && door->IsDoorOpen();
  });
}

void IODoorBasket::UpdateChildState(IBasketDoor* door) {
  Core::IEntity* shape = door ? door->DoorEntity() : nullptr;
  if (!shape) return;
  const bool open = door->IsDoorOpen();
  for (auto& r : child) {
    Core::IObject* o = r.get();
    if (!o) continue;
    if (!open && shape->IsOverlapAABB(o) && !Listed(inBetweenIObjects, o)) inBetweenIObjects.emplace_back(o);
    if (LiesBehind(shape, o)) o->ToggleAllColliders(open);
  }
  const bool shut = CheckBothDoorsClosed();
  for (auto& r : inBetweenIObjects)
    if (Core::IObject* o = r.get()) o->ToggleAllColliders(!shut);
}

Core::IObject* IODoorBasket::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // Never picked up itself.
  if (CheckBothDoorsClosed()) return nullptr;
  for (auto& r : doors) {
    IBasketDoor* door = AsDoor(r);
    Core::IEntity* shape = door ? door->DoorEntity() : nullptr;
    if (!shape || door->IsDoorOpen() || !shape->IsOverlapPoint(worldPoint)) continue;
    for (auto& held : inBetweenIObjects) {
      Core::IObject* o = held.get();
      if (!o || !o->IsOverlapPoint(worldPoint)) continue;
      // Behind a shut door: the touch scrolls the room instead.
      Core::InteractiveSystem* room = ISystem();
      Core::IOScrollingObject* scroller = room ? room->scrollingListner.get() : nullptr;
      return scroller ? scroller->OnPointerDown(worldPoint, pointerId) : nullptr;
    }
  }
  return nullptr;
}

void IODoorBasket::OnChildRemoved(Core::IEntity* removed) {
  IOBasket::OnChildRemoved(removed);
  std::erase_if(inBetweenIObjects, [removed](const auto& r) { return !r || r.get() == removed; });
}

void IODoorBasket::SerializeFields(engine::Fields& f) {
  IOBasket::SerializeFields(f);
  f.refs("doors", doors);
}

}  // namespace Game
