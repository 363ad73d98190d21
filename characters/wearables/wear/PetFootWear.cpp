/*
 * Keeps a pet's shoes unrotated relative to their parent and serializes the two front shoe
 * renderers.
 */
#include "characters/wearables/wear/PetFootWear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void PetFootWear::SetParent(Core::IEntity* newParent, engine::Transform* parentTransform) {
  WearableItem::SetParent(newParent, parentTransform);
  // Reset after the base call, so that it is the rotation under the new parent that becomes
  // identity.
  transform()->SetLocalRotation(engine::Quaternion::identity());
}

void PetFootWear::SerializeFields(engine::Fields& f) {
  WearableItem::SerializeFields(f);
  f.ref("LFrontFoot", LFrontFoot);
  f.ref("RFrontFoot", RFrontFoot);
}

}  // namespace Game::Characters
