#pragma once
// The hair as a part of its own (kind 516), for hair colour tools held over
// it. The colours it gives are not saved.
#include "characters/CharacterPart.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class CharacterHair : public CharacterPart {
  ENGINE_COMPONENT(CharacterHair)
 public:
  engine::Ref<engine::SpriteRenderer> backHair;
  engine::Ref<engine::SpriteRenderer> frontHair;

  engine::SpriteRenderer* BackHair() const { return backHair.get(); }
  engine::SpriteRenderer* FrontHair() const { return frontHair.get(); }

  void Init() override;
  void FrontHairColorChange(engine::Color color);
  void BackHairColorChange(engine::Color color);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters