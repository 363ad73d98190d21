/*
 * Lays a sleeping new-born's touch shape along its bed on entry and restores it on exit, with
 * originalOffset and originalSize linking the two calls, so neither may change in between.
 */
#include "characters/NewBornSleepState.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void NewBornSleepState::OnEnter(Core::IState* prevState) {
  EnterLyingDown(prevState, verticalCollider.get(), originalOffset, originalSize);
}

void NewBornSleepState::OnExit(Core::IState* nextState) {
  NewBornState::OnExit(nextState);
  GetUpFromLying(originalOffset, originalSize);
}

void NewBornSleepState::SerializeFields(engine::Fields& f) {
  NewBornState::SerializeFields(f);
  f.ref("verticalCollider", verticalCollider);
}

}  // namespace Game::Characters
