#pragma once
// A pet's body and its four two-part legs ("bodyHandler" of the skin record):
// each key names a catalogue sprite for one renderer. What the record leaves
// out or names badly keeps the authored look; keys it does not read (the
// creator's seated body "sit") are kept in the record.
#include "characters/wearables/skin/SkinHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class PetBodyHandler : public SkinHandler {
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> bodyIdle, leftFrontUpperLeg, leftFrontLowerLeg, leftBackUpperLeg,
      leftBackLowerLeg, rightFrontUpperLeg, rightFrontLowerLeg, rightBackUpperLeg, rightBackLowerLeg;

  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters