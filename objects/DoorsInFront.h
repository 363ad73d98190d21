#pragma once
// What a holder behind cupboard doors (a door basket, a door shelf) does
// with its doors: it listens to their taps, switches off what lies behind a
// shut door, remembers what a shut door has half covered, and refuses a
// grab through a shut door.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Objects {

class IBasketDoor;

class DoorsInFront {
 public:
  using Doors = std::vector<engine::Ref<Core::IEntity>>;
  using Objects = std::vector<engine::Ref<Core::IObject>>;

  // True when `e` lies strictly inside `door`'s bounds.
  static bool LiesBehind(Core::IEntity* door, Core::IEntity* e);
  // True when every door is shut (and when there are none).
  static bool AllShut(const Doors& doors);
  // After a tap on `door`: what lies wholly behind it follows it, what it
  // overlapped while shut is listed in `inBetween`, and the listed objects
  // can be touched unless every door is shut.
  static void Follow(IBasketDoor* door, const Doors& doors, const Objects& held, Objects& inBetween);
  // A press at `worldPoint` on a listed object inside a shut door scrolls
  // the room (the layer's answer); every other press gives null.
  static Core::IObject* PointerDown(Core::IEntity* owner, const Doors& doors, const Objects& inBetween,
                                    engine::Vector2 worldPoint, int pointerId);

  // Calls `onTap` with the door after each tap on any of `doors`.
  void Listen(const Doors& doors, std::function<void(IBasketDoor*)> onTap);
  void StopListening();

 private:
  struct Listening {
    engine::Ref<Core::IEntity> door;
    int listener = 0;
  };
  std::vector<Listening> listening_;
};

}  // namespace Game::Objects