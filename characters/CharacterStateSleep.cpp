/*
 * Lays the owner's touch shape along the bed on entering and restores it on leaving.
 * originalOffset and originalSize carry the measurements from OnEnter to OnExit, so an exit relies
 * on the enter before it.
 */
#include "characters/CharacterStateSleep.h"

#include "characters/PaletteObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

void CharacterStateSleep::OnEnter(Core::IState* prevState) {
  EnterLyingDown(prevState, verticalCollider.get(), originalOffset, originalSize);
}

void CharacterStateSleep::OnExit(Core::IState* nextState) {
  CharacterState::OnExit(nextState);
  GetUpFromLying(originalOffset, originalSize);
}

void CharacterStateSleep::SerializeFields(engine::Fields& f) {
  CharacterState::SerializeFields(f);
  f.ref("verticalCollider", verticalCollider);
}

}  // namespace Game::Characters
