/*
 * Keeps the touch shape from before the sleep in originalOffset and originalSize, filled on entry
 * and given back on exit once the base state has left, so an exit relies on an earlier entry.
 */
#include "characters/BabyCharacterStateSleep.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void BabyCharacterStateSleep::OnEnter(Core::IState* prevState) {
  EnterLyingDown(prevState, verticalCollider.get(), originalOffset, originalSize);
}

void BabyCharacterStateSleep::OnExit(Core::IState* nextState) {
  BabyCharacterState::OnExit(nextState);
  GetUpFromLying(originalOffset, originalSize);
}

void BabyCharacterStateSleep::SerializeFields(engine::Fields& f) {
  BabyCharacterState::SerializeFields(f);
  f.ref("verticalCollider", verticalCollider);
}

}  // namespace Game::Characters
