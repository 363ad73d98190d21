#pragma once
// A paint pot: a brush held over it takes its colour.
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IOPaintBottle : public IOSimple {
  ENGINE_COMPONENT(IOPaintBottle)
 public:
  engine::Color color{1, 1, 1, 1};

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props