/*
 * Turns a change of parent into a change of player: SetParent compares the adult found before and
 * after the move, and ends or starts the playing animation and sound accordingly.
 */
#include "props/music/IOStageInstrument.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/PlayCharacterAnimation.h"

namespace Game::inline Props {

namespace {
CharacterBehaviour* HolderOf(Core::IEntity* parent) {
  auto* hand = dynamic_cast<CharacterHand*>(parent);
  return hand ? hand->characterBehaviour.get() : nullptr;
}
}  // namespace

CharacterBehaviour* IOStageInstrument::Player() const { return HolderOf(Parent()); }

void IOStageInstrument::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  CharacterBehaviour* before = Player();
  IOSimple::SetParent(newParent, parentTransform);
  CharacterBehaviour* now = Player();
  // Passing from one adult to another runs both branches below, stopping first so the new start is
  // not cut off.
  if (now == before) return;
  PlayCharacterAnimation* anim = GetComponent<PlayCharacterAnimation>();
  if (before) {
    if (anim) anim->StopSound();
    before->PlayRandomAnimation();
  }
  if (now && anim) {
    now->CheckForAnimationToPlay(anim);
    anim->PlaySound();
  }
}

}  // namespace Game::Props
