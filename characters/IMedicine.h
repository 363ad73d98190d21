#pragma once
// A medicine as the mouth sees it: food that cures a thought or, when weird,
// sets off the character's sickness behaviour. Implemented by the hospital's
// medicine kind.
#include "characters/ICureSource.h"
#include "characters/Thought.h"

namespace Game::inline Characters {

class IMedicine : public ICureSource {
 public:
  // The thought this medicine cures.
  virtual Thought CuredThought() const = 0;
  // Goes to the sickness behaviour instead of curing a thought.
  virtual bool IsWeirdMedicine() const = 0;
  // A weird medicine cures nothing.
  void AddCures(std::vector<Thought>& out) const override {
    if (!IsWeirdMedicine()) out.push_back(CuredThought());
  }
};

}  // namespace Game::Characters