#pragma once
// A character's hair: a front and a back layer, each a catalogued sprite
// named by the record ("foreHair", "backHair"). Hats hide the layers they
// cover until a hat comes off. The adult's record also carries "wig".
#include "engine/core/Object.h"
#include "wearables/skin/SkinHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class HairHandler : public SkinHandler {
 public:
  HairHandler() = default;
  explicit HairHandler(bool withWig, bool withBack = true) : writesWig(withWig), hasBack(withBack) {}

  // The adult's hair writes "wig" into its record on every save.
  bool writesWig = true;
  // The new-born has no back hair.
  bool hasBack = true;
  engine::Ref<engine::SpriteRenderer> foreHair;
  engine::Ref<engine::SpriteRenderer> backHair;

  void HideHair(bool front, bool back);
  void UnHideHair();

  void FromJSON(const nlohmann::json& node) override;
  nlohmann::json ToJSON() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
