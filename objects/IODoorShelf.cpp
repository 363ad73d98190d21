/*
 * Tracks what lies on a separate shelf object and makes it follow the doors in front. Listeners on
 * the shelf keep children current, door taps go through UpdateChildState, and both paths share
 * inBetweenIObjects, which OnPointerDown also passes to DoorsInFront.
 */
#include "objects/IODoorShelf.h"

#include <algorithm>

#include "core/surfaces/IEShelf.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IODoorShelf::Init() {
  IObject::Init();
  isStatic = true;
  children.clear();
  inBetweenIObjects.clear();
  // A repeated Init drops the old subscriptions first; otherwise added_ and detached_ would be
  // overwritten and the earlier listeners could no longer be removed.
  StopListening();
  engine::Ref<IODoorShelf> self(this);
  if (Core::IEShelf* board = shelf.get()) {
    // The listener ids belong to this shelf, so it is remembered apart from the public shelf
    // field, which may change later.
    listenedShelf_ = shelf;
    added_ = board->OnChildAdded.AddListener([self](Core::IObject* o) {
      IODoorShelf* s = self.get();
      if (!s || !o) return;
      // An object announced twice is still listed once.
      if (std::none_of(s->children.begin(), s->children.end(), [o](const auto& r) { return r.get() == o; }))
        s->children.emplace_back(o);
    });
    detached_ = board->OnChildDetached.AddListener([self](Core::IObject* o) {
      IODoorShelf* s = self.get();
      if (!s) return;
      auto gone = [o](const auto& r) { return !r || r.get() == o; };
      std::erase_if(s->children, gone);
      std::erase_if(s->inBetweenIObjects, gone);
    });
  }
  doorsInFront_.Listen(doors, [self](IBasketDoor* tapped) {
    if (IODoorShelf* s = self.get()) s->UpdateChildState(tapped);
  });
}

void IODoorShelf::StopListening() {
  if (Core::IEShelf* board = listenedShelf_.get()) {
    board->OnChildAdded.RemoveListener(added_);
    board->OnChildDetached.RemoveListener(detached_);
  }
  listenedShelf_ = {};
  doorsInFront_.StopListening();
}

void IODoorShelf::OnDestroy() {
  StopListening();
  IObject::OnDestroy();
}

bool IODoorShelf::CheckBothDoorsClosed() const { return DoorsInFront::AllShut(doors); }

void IODoorShelf::UpdateChildState(IBasketDoor* door) {
  DoorsInFront::Follow(door, doors, children, inBetweenIObjects);
}

Core::IObject* IODoorShelf::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return DoorsInFront::PointerDown(this, doors, inBetweenIObjects, worldPoint, pointerId);
}

void IODoorShelf::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("shelf", shelf);
  f.refs("doors", doors);
}

}  // namespace Game::Objects
