/*
 * Draws a pair of pet shoes by copying one sprite onto the pet's four paw renderers, and bares the
 * paws by clearing those same four.
 */
#include "characters/wearables/wear/PetFootWearHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/PetFootWear.h"

namespace Game::inline Characters {

bool PetFootWearHandler::ShowShoes(IOSimple* shoes) {
  auto* pair = dynamic_cast<PetFootWear*>(shoes);
  // Both checks come before any paw is changed: an item of another class, or a pair without a left
  // front renderer, returns false and the paws keep their pictures.
  engine::SpriteRenderer* shoe = pair ? pair->LFrontFoot.get() : nullptr;
  if (!shoe) return false;
  for (auto* r : {&rFrontFoot, &lFrontFoot, &rBackFoot, &lBackFoot}) Show(*r, shoe->sprite());
  return true;
}

void PetFootWearHandler::ShowBare() {
  for (auto* r : {&rFrontFoot, &lFrontFoot, &rBackFoot, &lBackFoot}) Show(*r, nullptr);
}

IOSimple* PetFootWearHandler::LoadShoes(const std::string& guid) const {
  return AssetLoader::LoadAssetByGUID<PetFootWear>(guid);
}

void PetFootWearHandler::SerializeFields(engine::Fields& f) {
  SpriteCopyWearHandler::SerializeFields(f);
  f.ref("rFrontFoot", rFrontFoot);
  f.ref("lFrontFoot", lFrontFoot);
  f.ref("rBackFoot", rBackFoot);
  f.ref("lBackFoot", lBackFoot);
}

}  // namespace Game::Characters
