#pragma once
// The expressions of the expression palette, in display order, authored as
//   {"expressionAnimations": [{"animationName", "thumbnail": sprite path,
//     "eyeSpriteGuid", "eyebrowSpriteGuid", "mouthSpriteGuid",
//     "particleEffectsPath", "interactSfx"}, ...]}
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "characters/AnimationInfo.h"

namespace Game::inline Characters {

class AnimationAssetManager : public TableAssetWithPreBuild {
 public:
  static constexpr const char* DEFAULT_KEY = "tables/characters/Expressions.json";

  std::vector<AnimationInfo> expressionAnimations;

  // Entries that are not objects are skipped; a thumbnail that does not
  // load leaves the entry without picture (logged).
  void FromJSON(const nlohmann::json& node, const std::string& source) override;
  static std::shared_ptr<AnimationAssetManager> Shipped();
};

}  // namespace Game::Characters