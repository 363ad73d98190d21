#pragma once
// A place in a room that holds one object and says when one arrives or
// leaves (a rack, a cradle, a tray). Tethered wear such as the saline band
// reaches its stand's slots through this, whatever kind of holder they are.
#include "engine/ui/Signal.h"

namespace Core {
class IObject;
}

namespace Game::inline Characters {

class IObjectSlot {
 public:
  virtual ~IObjectSlot() = default;
  // The held object, or null.
  virtual Core::IObject* HeldObject() const = 0;
  // Raised after an object was taken in / after the held object left.
  virtual engine::Signal<Core::IObject*>& ObjectAttached() = 0;
  virtual engine::Signal<Core::IObject*>& ObjectRemoved() = 0;
};

// Something that empties a little each frame while it feeds a wearer (the
// saline bag on a drip stand).
class IDrainingCarrier {
 public:
  virtual ~IDrainingCarrier() = default;
  // One frame of emptying; true once empty.
  virtual bool EmptyTheCarrier() = 0;
};

}  // namespace Game::Characters