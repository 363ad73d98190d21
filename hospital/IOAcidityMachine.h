#pragma once
// The acidity test: the child slides a handle along a coloured scale; the
// liquid takes the colour under the handle and bubbles harder the further
// the handle is from the safe zone; a second in the safe zone wins.
#include "engine/core/Math.h"
#include "hospital/IOMachine.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props { class ClampedDraggableObject; }
namespace Game::inline Hospital {


class IOAcidityMachine : public IOMachine {
  ENGINE_COMPONENT(IOAcidityMachine)
 public:
  static constexpr float kHoldSeconds = 1;
  static constexpr float kBubblesPerUnit = 10;

  engine::Ref<engine::SpriteRenderer> liquidRenderer;
  engine::Ref<engine::SpriteRenderer> colorGradedSprite;
  engine::Ref<engine::ParticleSystem> bubbleEffect;
  engine::Ref<engine::ParticleSystem> gameEndEffect;
  engine::Ref<ClampedDraggableObject> handler;
  engine::Ref<engine::BoxCollider2D> safeCollider;

  float HoldingTime() const { return _holdingTime; }
  // The colour of the graded picture under a world point; transparent black
  // (and a log line) outside its texture.
  engine::Color GetPixelColor(engine::Vector3 worldPoint) const;
  // Each drag update of the handle (its 0..1 value is not used).
  void OnHandlerDragged(float value);

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  float _holdingTime = 0;
};

}  // namespace Game::Hospital