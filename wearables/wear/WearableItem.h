#pragma once
// Base of the things a character wears in a slot: it takes its kind from the
// item type and can be released over a character (who routes it to the slot
// by that kind) as well as wherever an ordinary prop goes.
#include "objects/IOSimple.h"

namespace Game {

class WearableItem : public IOSimple {
 public:
  void Init() override;

 protected:
  virtual int Kind() const = 0;
};

}  // namespace Game
