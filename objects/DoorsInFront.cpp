/*
 * Touch rules for objects held behind several doors, worked out from each door's current open
 * state. Listen passes door taps to the holder's callback; Follow then sets colliders and adds to
 * the holder's in-between list, which PointerDown reads to turn a press into a room scroll. Only
 * the listener records live here; the doors and both object lists belong to the caller.
 */
#include "objects/DoorsInFront.h"

#include <algorithm>

#include "core/IObject.h"
#include "objects/IBasketDoor.h"
#include "objects/ScrollLayer.h"

namespace Game::inline Objects {

namespace {
// Null for an expired reference and for an entity that is not a door; callers skip both.
IBasketDoor* AsDoor(const engine::Ref<Core::IEntity>& r) { return dynamic_cast<IBasketDoor*>(r.get()); }

bool Listed(const DoorsInFront::Objects& list, const Core::IObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; });
}
}  // namespace

bool DoorsInFront::LiesBehind(Core::IEntity* door, Core::IEntity* e) {
  if (!door || !e) return false;
  // Touching an edge does not count: with a door from 0 to 4, an object from 0 to 2 is not behind
  // it, since 0 > 0 fails.
  return e->Left() > door->Left() && e->Right() < door->Right() && e->Top() < door->Top() &&
         e->Bottom() > door->Bottom();
}

bool DoorsInFront::AllShut(const Doors& doors) {
  return std::none_of(doors.begin(), doors.end(), [](const auto& r) {
    IBasketDoor* door = AsDoor(r);
    return door && door->IsDoorOpen();
  });
}

void DoorsInFront::Follow(IBasketDoor* door, const Doors& doors, const Objects& held, Objects& inBetween) {
  Core::IEntity* shape = door ? door->DoorEntity() : nullptr;
  if (!shape) return;
  const bool open = door->IsDoorOpen();
  for (const auto& r : held) {
    Core::IObject* o = r.get();
    if (!o) continue;
    if (!open && shape->IsOverlapAABB(o) && !Listed(inBetween, o)) inBetween.emplace_back(o);
    if (LiesBehind(shape, o)) o->ToggleAllColliders(open);
  }
  // Comes after the loop above so that it has the last word on listed objects: if one door has
  // just shut while another is open, they stay touchable.
  const bool shut = AllShut(doors);
  for (const auto& r : inBetween)
    if (Core::IObject* o = r.get()) o->ToggleAllColliders(!shut);
}

Core::IObject* DoorsInFront::PointerDown(Core::IEntity* owner, const Doors& doors, const Objects& inBetween,
                                         engine::Vector2 worldPoint, int pointerId) {
  // With every door shut, Follow has already switched the listed colliders off. The search matters
  // only when some doors are open and others shut.
  if (AllShut(doors)) return nullptr;
  for (const auto& r : doors) {
    IBasketDoor* door = AsDoor(r);
    Core::IEntity* shape = door ? door->DoorEntity() : nullptr;
    if (!shape || door->IsDoorOpen() || !shape->IsOverlapPoint(worldPoint)) continue;
    for (const auto& held : inBetween) {
      Core::IObject* o = held.get();
      // Half behind a shut door: the touch scrolls the room instead.
      if (o && o->IsOverlapPoint(worldPoint)) return ScrollLayer::PointerDown(owner, worldPoint, pointerId);
    }
  }
  return nullptr;
}

void DoorsInFront::Listen(const Doors& doors, std::function<void(IBasketDoor*)> onTap) {
  // Drops the earlier registrations first, so a repeated Listen does not make one tap call back
  // twice.
  StopListening();
  for (const auto& r : doors)
    if (IBasketDoor* door = AsDoor(r)) listening_.push_back({r, door->DoorTapped.AddListener(onTap)});
}

void DoorsInFront::StopListening() {
  for (auto& l : listening_)
    if (IBasketDoor* door = AsDoor(l.door)) door->DoorTapped.RemoveListener(l.listener);
  listening_.clear();
}

}  // namespace Game::Objects
