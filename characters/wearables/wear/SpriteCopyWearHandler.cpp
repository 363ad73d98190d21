/*
 * Puts on and takes off items whose sprites are copied onto the body. MakeLive turns a template
 * into a usable item, Keep hides it under the wearer as the slot's current item, and LetGo brings
 * a replaced one back into the scene. ReInit binds the owner again later.
 */
#include "characters/wearables/wear/SpriteCopyWearHandler.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::inline Characters {

IOSimple* SpriteCopyWearHandler::MakeLive(IOSimple* item) {
  if (!item) return nullptr;
  if (!item->CustomizedGuid().empty()) return item;
  engine::SceneObject* copy = engine::Instantiate(item->gameObject(), nullptr);
  if (!copy) return nullptr;
  copy->SetName(item->GetName());
  copy->SetActive(true);
  return copy->GetComponent<IOSimple>();
}

void SpriteCopyWearHandler::LetGo(IOSimple* old, engine::Vector3 at, bool easeScale) {
  // None of these steps touches current, so the caller has to store the slot's next item itself.
  old->gameObject()->SetActive(true);
  old->SetParent(nullptr, nullptr);
  old->SetPosition(at);
  if (easeScale) old->SetLocalScaleLerped({1, 1, 1});
  if (PaletteObject* owner = character.get()) owner->OnObstructInteractee(old);
}

void SpriteCopyWearHandler::Keep(IOSimple* item) {
  item->SetParent(character.get(), nullptr);
  item->gameObject()->SetActive(false);
  current = item;
  ClearPending();
}

void SpriteCopyWearHandler::Show(engine::Ref<engine::SpriteRenderer>& renderer,
                                 const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* r = renderer.get()) r->SetSprite(sprite);
}

void SpriteCopyWearHandler::ReInit(PaletteObject* owner) {
  character = owner;
  // A pending item is still a template, not an object in the scene, so it is not given a room
  // here.
  if (IOSimple* item = current.get(); item && !IsPending() && owner) item->SetISystem(owner->ISystem());
}

}  // namespace Game::Characters
