#pragma once
// The parts of an outfit and the renderers that show them. Outfits carry the
// part sprites; wearers and preview bodies carry one renderer per part. An
// adult outfit fits the sleeves, shirt, lower body, drape and legs; a toddler
// outfit the same without the lower body, plus tail, wing and cap; a pet
// outfit the shirt, drape and three leg sleeves.
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Fields;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

enum class GarmentFit { Adult, Toddler, Pet };

struct GarmentSprites {
  std::shared_ptr<engine::Sprite> rightUpperHand, rightLowerHand, leftUpperHand, leftLowerHand;
  std::shared_ptr<engine::Sprite> shirt, lower, drape, tail, wing, headWear;
  std::shared_ptr<engine::Sprite> rightUpperLeg, rightLowerLeg, leftUpperLeg, leftLowerLeg;
  std::shared_ptr<engine::Sprite> leftFrontLegSleeve, rightFrontLegSleeve, leftBackLegSleeve;

  // The parts of the fit, under their part names.
  void SerializeFields(engine::Fields& f, GarmentFit fit);
};

struct PartRenderers {
  engine::Ref<engine::SpriteRenderer> rightUpperHand, rightLowerHand, leftUpperHand, leftLowerHand;
  engine::Ref<engine::SpriteRenderer> shirt, lower, drape, tail, wing, headWear;
  engine::Ref<engine::SpriteRenderer> rightUpperLeg, rightLowerLeg, leftUpperLeg, leftLowerLeg;
  engine::Ref<engine::SpriteRenderer> leftFrontLegSleeve, rightFrontLegSleeve, leftBackLegSleeve;

  // Each renderer of the fit shows its part (a part without a sprite clears
  // it); the others keep what they show.
  void Show(const GarmentSprites& parts, GarmentFit fit);
  // Every renderer, under its part name.
  void SerializeFields(engine::Fields& f);
};

}  // namespace Game::Characters