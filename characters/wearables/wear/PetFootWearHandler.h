#pragma once
// A pet's shoe slot ("Shoes"): all four paws take the left front shoe's
// picture of the pair. It writes {"guid"}, "none" when bare.
#include "characters/wearables/wear/FootWearHandler.h"

namespace Game::inline Characters {

class PetFootWearHandler : public FootWearHandler {
 public:
  // --- authored: the pet's paw renderers ---
  engine::Ref<engine::SpriteRenderer> rFrontFoot, lFrontFoot, rBackFoot, lBackFoot;

  void SerializeFields(engine::Fields& f) override;

 protected:
  engine::SpriteRenderer* Anchor() const override { return lFrontFoot.get(); }
  bool ShowShoes(IOSimple* shoes) override;
  void ShowBare() override;
  IOSimple* LoadShoes(const std::string& guid) const override;
};

}  // namespace Game::Characters