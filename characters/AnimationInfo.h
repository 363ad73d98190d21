#pragma once
// One expression of the expression palette: its thumbnail, the face sprites
// it gives a character (asset GUIDs; empty keeps the character's own), the
// effect played at the head and the sound of a hover.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Game::inline Characters {

struct AnimationInfo {
  std::shared_ptr<engine::Sprite> thumbnail;
  // "reset" or empty: the character's own face.
  std::string animationName;
  std::string eyeSpriteGuid;
  std::string eyebrowSpriteGuid;
  std::string mouthSpriteGuid;
  std::string particleEffectsPath;
  std::string interactSfx = "sfx_expression default interaction";

  bool IsReset() const { return animationName.empty() || animationName == "reset"; }
};

}  // namespace Game::Characters