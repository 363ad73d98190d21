#pragma once
// A hand-held drawing tool: chalk, pen, brush or eraser. Held over a wall
// drawing it draws thin lines of its colour there (or, as an eraser, rubs
// the paint away with a rectangle the size of its own collider); held over a
// drawing board it paints a stroke of brush stamps; a brush held over a
// paint pot takes the pot's colour. It saves its colour as "paintColor".
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Objects { class Drawable; }
namespace Game::inline Props {

class IODrawingBoard;

class IOChalk : public IOSimple {
  ENGINE_COMPONENT(IOChalk)
 public:
  // Half-size in pixels of a chalk's dab on a wall.
  static constexpr int kPenWidth = 2;
  // Seconds the tilt takes when picked up.
  static constexpr float kTiltSeconds = 0.5f;

  // --- authored ---
  engine::Color color{1, 1, 1, 1};
  engine::Ref<engine::SpriteRenderer> brushRenderer;
  float brushScale = 0.05f;
  engine::Vector3 paintOffset;
  // A multi-colour tool keeps its tip's and spray's authored colours.
  bool isMixedColor = false;
  bool isEraser = false;
  // Takes colour from paint pots.
  bool isBrush = false;
  bool rotateOnSelect = false;
  float fromRotate = 0, toRotate = 0;

  // --- state ---
  engine::Ref<engine::ParticleSystem> vfxSprayEffect;
  // The previous tip point of the stroke on a drawing board (world).
  engine::Vector2 lastPos;

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

  // Takes `c` as its colour and shows it on the tip.
  void SetColor(engine::Color c);

 protected:
  // The point that touches the wall or board (world).
  virtual engine::Vector2 Tip() const;
};

}  // namespace Game::Props