#pragma once
// An arrow button on a dispenser: a tap steps its selection forward or back.
#include "core/IObject.h"

namespace Game::inline Props {

class IOAnimatedObjectSpawner;

class IOSpawnerArrow : public Core::IObject {
  ENGINE_COMPONENT(IOSpawnerArrow)
 public:
  // --- authored ---
  engine::Ref<IOAnimatedObjectSpawner> spawner;
  int step = 1;

  void Init() override;
  // Steps the dispenser's selection; always consumed.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props