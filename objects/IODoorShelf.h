#pragma once
// A fixed shelf behind cupboard doors: what lies on it cannot be touched
// while the doors in front of it are shut, and an object half behind a shut
// door cannot be grabbed through that door.
#include <vector>

#include "core/IObject.h"
#include "objects/DoorsInFront.h"

namespace Core {
class IEShelf;
}

namespace Game::inline Objects {

class IBasketDoor;

class IODoorShelf : public Core::IObject {
  ENGINE_COMPONENT(IODoorShelf)
 public:
  // --- authored ---
  engine::Ref<Core::IEShelf> shelf;
  // The doors in front of the shelf; entities that are doors.
  std::vector<engine::Ref<Core::IEntity>> doors;

  // --- state ---
  // What lies on the shelf.
  std::vector<engine::Ref<Core::IObject>> children;
  // Objects on the shelf that a shut door has overlapped.
  std::vector<engine::Ref<Core::IObject>> inBetweenIObjects;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  // After a tap on `door`: what lies behind it follows it.
  void UpdateChildState(IBasketDoor* door);
  // True when every door is shut (and when there are none).
  bool CheckBothDoorsClosed() const;

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void StopListening();
  DoorsInFront doorsInFront_;
  engine::Ref<Core::IEShelf> listenedShelf_;
  int added_ = 0;
  int detached_ = 0;
};

}  // namespace Game::Objects