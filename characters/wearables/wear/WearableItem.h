#pragma once
// Base of the things a character wears in a slot: it takes its kind from the
// item type and can be released over the kinds that wear or hold it (who
// route it to the slot by that kind) as well as wherever an ordinary prop goes.
#include <vector>

#include "objects/IOSimple.h"

namespace Game::inline Characters {

class WearableItem : public IOSimple {
 public:
  void Init() override;
  // Put on at the wearer's anchor `order`: an item that draws itself while
  // worn answers true; otherwise its renderers take the order.
  virtual bool TakeWornSortingOrder(int /*order*/) { return false; }

 protected:
  virtual int Kind() const = 0;
  // Changes to the plain prop's release filter: first these kinds are taken
  // out, then the wearers are added.
  virtual std::vector<int> NotReleasedOn() const { return {}; }
  virtual std::vector<int> Wearers() const { return {Core::ID::CHARACTER}; }
};

}  // namespace Game::Characters