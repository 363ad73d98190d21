#pragma once
// Base of the slots whose item is worn by copying its part sprites onto the
// body (clothes, shoes, the new-born suit) rather than by hanging the item on
// the character. Until those copies are made, the slot keeps and writes back
// what its record names, so a save never loses the outfit.
#include "characters/PaletteObject.h"
#include "wearables/wear/WearableHandler.h"

namespace Game {

class SpriteCopyWearHandler : public WearableHandler {
 public:
  engine::Ref<PaletteObject> character;

  void Init(PaletteObject* owner) {
    character = owner;
    EnsureDefault();
  }
};

class BodyWearHandler : public SpriteCopyWearHandler {};
class FootWearHandler : public SpriteCopyWearHandler {};
class BabyBodyWearHandler : public SpriteCopyWearHandler {};
class NewBornBabyWearHandler : public SpriteCopyWearHandler {};

}  // namespace Game
