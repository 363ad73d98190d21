/*
 * Sets up loose shoes so that letting them go leaves out a character's hand, and ties the four
 * shoe and sock renderers to their field names.
 */
#include "characters/wearables/wear/FootWear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void FootWear::Init() {
  WearableItem::Init();
  onReleaseFilter.RemoveInteractors({Core::ID::CHARACTER_HAND});
}

void FootWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f.ref("RFoot", RFoot);
  f.ref("LFoot", LFoot);
  f.ref("rSocks", rSocks);
  f.ref("lSocks", lSocks);
}

}  // namespace Game::Characters
