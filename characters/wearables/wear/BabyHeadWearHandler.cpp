/*
 * Switches an authored body part off when a hat goes on and back on when it comes off.
 */
#include "characters/wearables/wear/BabyHeadWearHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void BabyHeadWearHandler::OnWorn(IOSimple*) {
  // The whole scene object is switched off, children included; with no renderer authored nothing
  // happens.
  if (engine::SpriteRenderer* r = rendererToDisable.get()) r->gameObject()->SetActive(false);
}

void BabyHeadWearHandler::OnTakenOff(IOSimple*) {
  if (engine::SpriteRenderer* r = rendererToDisable.get()) r->gameObject()->SetActive(true);
}

void BabyHeadWearHandler::SerializeFields(engine::Fields& f) {
  SlotWearHandler::SerializeFields(f);
  f.ref("rendererToDisable", rendererToDisable);
}

}  // namespace Game::Characters
