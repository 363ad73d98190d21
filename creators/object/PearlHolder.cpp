/*
 * Adds the dish's scale, renderer and sprite GUID to the fields that IEntity serializes for
 * itself.
 */
#include "creators/object/PearlHolder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

void PearlHolder::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("objectScale", objectScale);
  f.ref("objectRenderer", objectRenderer);
  f("spriteGuid", _spriteGuid);
}

}  // namespace Game::inline Creators
