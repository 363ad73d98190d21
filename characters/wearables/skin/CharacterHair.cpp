/*
 * Tints the front and back hair renderers separately, so one layer can change colour without the
 * other. A layer with no renderer is passed over.
 */
#include "characters/wearables/skin/CharacterHair.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

void CharacterHair::Init() { id = Core::ID::CHARACTER_HAIR; }

void CharacterHair::FrontHairColorChange(engine::Color color) {
  if (engine::SpriteRenderer* r = frontHair.get()) r->SetColor(color);
}

void CharacterHair::BackHairColorChange(engine::Color color) {
  if (engine::SpriteRenderer* r = backHair.get()) r->SetColor(color);
}

void CharacterHair::SerializeFields(engine::Fields& f) {
  CharacterPart::SerializeFields(f);
  f.ref("backHair", backHair);
  f.ref("frontHair", frontHair);
}

}  // namespace Game::Characters
