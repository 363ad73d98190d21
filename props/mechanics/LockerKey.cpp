/*
 * Lets a key swing open the door of a matching, already opened locker as it hovers, and leaves
 * other hovers to the base class. It drives the locker directly, setting its state and then asking
 * it to update.
 */
#include "props/mechanics/LockerKey.h"

#include "foundation/sound/SoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/IOLocker.h"

namespace Game::inline Props {

void LockerKey::Init() {
  IOSimple::Init();
  id = Core::ID::LOCKERKEY;
  onReleaseFilter.AddInteractors({Core::ID::LOCKER});
  // Kept so that the key's first look is still known after ShowSprite has changed it.
  if (engine::SpriteRenderer* r = Renderer()) defaultKeySprite = r->sprite();
}

void LockerKey::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  // A null sprite is ignored, so an unset optional look leaves the current picture in place.
  if (engine::SpriteRenderer* r = Renderer(); r && sprite) r->SetSprite(sprite);
}

bool LockerKey::OnHoverEnter(Core::IEntity* interactor) {
  auto* target = dynamic_cast<IOLocker*>(interactor);
  if (!target || !target->lockerOpened || target->lockerNo != lockerKeyNo) return IOSimple::OnHoverEnter(interactor);
  locker = target;
  target->PlayAnim("anim1");
  // Tested before the state becomes 1 below, so hovering over a door already in state 1 makes no
  // sound.
  if (playUnlockSound && target->currentState == 0 && !unlockedSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(unlockedSound, 1.0f);
  // Through the door's own update, so its colliders follow it open.
  target->currentState = 1;
  target->UpdateState();
  return true;
}

void LockerKey::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("lockerKeyNo", lockerKeyNo);
  f.asset("insertedKeySprite", insertedKeySprite);
  f("playUnlockSound", playUnlockSound);
  f("unlockedSound", unlockedSound);
}

}  // namespace Game::Props
