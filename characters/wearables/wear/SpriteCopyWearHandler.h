#pragma once
// Base of the slots whose item is worn by copying its part sprites onto the
// body (clothes, shoes, the new-born suit) rather than by hanging the item on
// the character: the item stays an inactive child of the wearer and comes
// back, active and loose, when something else is put on. Until set-up, the
// slot keeps and writes back what its record names, so a save never loses
// the outfit.
#include <memory>

#include "characters/PaletteObject.h"
#include "characters/wearables/wear/WearableHandler.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class SpriteCopyWearHandler : public WearableHandler {
 public:
  engine::Ref<PaletteObject> character;

  // Binds the owner again and registers the worn item with its room.
  void ReInit(PaletteObject* owner);

 protected:
  // A live item for a template: a user-made item is delivered live and used
  // itself; any other is copied to the top of the scene.
  static IOSimple* MakeLive(IOSimple* item);
  // The worn item becomes active and loose at `at`, and the wearer drops it.
  void LetGo(IOSimple* old, engine::Vector3 at, bool easeScale);
  // Hidden under the wearer: the item is now what the slot wears.
  void Keep(IOSimple* item);
  // The renderer shows the sprite (none clears it).
  static void Show(engine::Ref<engine::SpriteRenderer>& renderer, const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace Game::Characters