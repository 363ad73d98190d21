#pragma once
// An easel the child paints on with a finger, chalks and brushes, and wipes
// with a towel. Every stroke becomes a row of brush stamps `spacing` apart
// in the surface's paint layer; the painting is not saved. Objects falling
// onto it are set down on its base line, like on a chair.
#include "core/IObject.h"
#include "props/Brush.h"
#include "characters/wearables/wear/IWipeSurface.h"

namespace Game::inline Props {

class Paintable;

class IODrawingBoard : public Core::IObject, public IWipeSurface {
  ENGINE_COMPONENT(IODrawingBoard)
 public:
  // Most stamps one finger move, and one hover step of a tool, may make.
  static constexpr int kMaxFingerStamps = 120;
  static constexpr int kMaxToolStamps = 60;

  // --- authored ---
  Brush brush;
  engine::Ref<Paintable> paintable;
  engine::Color startPencilColor{0, 0, 0, 1};
  bool obstructHandle = true;
  float baseLine = 0;

  // --- state ---
  engine::Vector2 lastDragPos;
  engine::Color lastPencilColor{0, 0, 0, 1};
  float lastBrushSize = 0.025f;
  float newBottom = 0;
  // The last stamp, in the surface's local units.
  engine::Vector2 brushPosition;

  Paintable* GetPaintable() const { return paintable.get(); }

  // Colour and size also become the finger's for its next press.
  void SetBrushColor(engine::Color color);
  void SetBrushSize(float size);
  void ToggleEraser(bool on) { brush.ToggleEraser(on); }
  // One stamp at the world point on the board's own surface.
  void StartPainting(engine::Vector2 point, bool isMultiColorBrush);
  void UpdateActivePaintable(Paintable* surface, engine::Vector2 point, bool isMultiColorBrush);
  // Stamps from `from` towards `to` (world), `spacing` apart, at most
  // `limit`; a move shorter than the spacing stamps once at `from`, a move
  // of length 0 not at all. Returns the number of stamps.
  int Stroke(engine::Vector2 from, engine::Vector2 to, int limit);

  // A towel: its size and the eraser until the next finger press.
  void BeginWipe(float brushScale) override;
  void WipeAt(engine::Vector2 worldPoint) override { StartPainting(worldPoint, false); }

  void Init() override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props