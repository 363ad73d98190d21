#pragma once
// A drawing tool's hover: over the drawing board it paints a stroke of brush
// stamps (at most 60 a frame, however fast the finger moves), over a wall
// drawing it sprays with a wiggle, and held 1 s over a sticker on a wall
// drawing it paints the sticker into the wall.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "hospital/HoverAction.h"

namespace Game::inline Hospital {

class DrawHoverAction : public HoverAction {
  ENGINE_COMPONENT(DrawHoverAction)
 public:
  static constexpr int kMaxStamps = 60;
  static constexpr float kGraffitiSeconds = 1.0f;
  static constexpr float kWiggleDegrees = 20.0f;
  static constexpr float kWiggleSeconds = 0.1f;
  static constexpr int kWallPenWidth = 10;

  engine::Color color = engine::Color::white();
  float brushScale = 0.05f;
  engine::Vector3 paintOffset;
  engine::Vector2 lastPos;
  float _holdTime = 0;
  // The stamps of the last board step.
  int lastStampCount = 0;

  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject* interactee, Core::IEntity* interactor) override;
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Vector2 PaintPoint(Core::IObject* tool) const;
  void StopWiggle();
  engine::TweenPtr wiggle_;
};

}  // namespace Game::Hospital