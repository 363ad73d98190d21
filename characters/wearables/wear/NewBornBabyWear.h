#pragma once
// A new-born's suit lying in a room (kind 505): folded while loose, its shirt
// while held.
#include <memory>

#include "objects/IOSimple.h"

namespace Game::inline Characters {

class NewBornBabyWear : public IOSimple {
  ENGINE_COMPONENT(NewBornBabyWear)
 public:
  // --- authored ---
  std::shared_ptr<engine::Sprite> folded, shirt;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters