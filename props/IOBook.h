#pragma once
// A book: a stackable prop that piles only with other books. Surfaces stand a
// lone book upright again; the stacking itself comes with the stack kinds.
#include "objects/IOSimple.h"

namespace Game {

class IOBook : public IOSimple {
  ENGINE_COMPONENT(IOBook)
 public:
  // The book lying on this one, if any.
  engine::Ref<Core::IObject> stackedChild;

  void Init() override;
  bool IsChildStackPresent() const { return static_cast<bool>(stackedChild); }
  // A lone book stands upright again.
  void OnGroundSurfaceReached() override;
  bool KeepsRotationOnSeat() const override { return true; }
};

}  // namespace Game
