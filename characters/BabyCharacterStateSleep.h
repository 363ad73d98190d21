#pragma once
// A toddler asleep: its touch shape lies along the bed (or stands in an
// upright bed), mirrored when the head lies to the right, and is put back as
// it was when it gets up.
#include "characters/BabyCharacterState.h"
#include "engine/core/Math.h"

namespace Game::inline Characters {

class BabyCharacterStateSleep : public BabyCharacterState {
  ENGINE_COMPONENT(BabyCharacterStateSleep)
 public:
  // --- authored ---
  // The touch shape in an upright bed (null: the state's own shape).
  engine::Ref<engine::Collider2D> verticalCollider;

  // --- state ---
  engine::Vector2 originalOffset;
  engine::Vector2 originalSize;

  void OnEnter(Core::IState* prevState) override;
  void OnExit(Core::IState* nextState) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters