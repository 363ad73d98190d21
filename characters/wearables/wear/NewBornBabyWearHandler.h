#pragma once
// A new-born's suit slot ("bodyWear"): the suit's shirt is copied onto the
// body. There is no fallback suit; the new-born asset authors its default,
// and one without any is left out ("NewBornBabyWear is missing in <name>").
#include "characters/wearables/wear/SpriteCopyWearHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class NewBornBabyWearHandler : public SpriteCopyWearHandler {
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> shirt;

  // Throws std::runtime_error when there is no suit to wear.
  void Init(PaletteObject* owner);
  // The old suit is dropped beside the new-born; no effect, no sound.
  bool Apply(IOSimple* suit);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters