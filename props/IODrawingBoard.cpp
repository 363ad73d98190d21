/*
 * Turns finger moves and tool strokes into single brush stamps on the board's paint surface. World
 * points go through Stroke, which spaces them out, and are then converted to the surface's local
 * units for stamping. Finger, tools and towel share one brush, so lastPencilColor and
 * lastBrushSize hold what the next finger press has to restore.
 */
#include "props/IODrawingBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "objects/IOWrapper.h"
#include "props/Paintable.h"

namespace Game::inline Props {

void IODrawingBoard::Init() {
  id = Core::ID::DRAWINGBOARD;
  if (!paintable) paintable = GetComponentInChildren<Paintable>(true);
  if (Paintable* p = paintable.get()) p->Setup(this);
  else engine::Log::Warning("Drawing board " + GetName() + " has no painting surface");
  // Goes through the setters so that the remembered finger colour and size start out equal to the
  // brush's.
  SetBrushColor(startPencilColor);
  SetBrushSize(brush.brushScale);
}

void IODrawingBoard::SetBrushColor(engine::Color color) {
  brush.brushColor = color;
  lastPencilColor = color;
}

void IODrawingBoard::SetBrushSize(float size) {
  brush.brushScale = size;
  lastBrushSize = size;
}

void IODrawingBoard::BeginWipe(float scale) {
  // Written straight to the brush, not through SetBrushSize, so lastBrushSize survives the wipe.
  brush.brushScale = scale;
  ToggleEraser(true);
}

void IODrawingBoard::StartPainting(engine::Vector2 point, bool isMultiColorBrush) {
  UpdateActivePaintable(paintable.get(), point, isMultiColorBrush);
}

void IODrawingBoard::UpdateActivePaintable(Paintable* surface, engine::Vector2 point, bool) {
  if (!surface) return;
  const engine::Vector3 local = surface->transform()->InverseTransformPoint({point.x, point.y, 0});
  brushPosition = {local.x, local.y};
  surface->UpdateSprite(brush, brushPosition);
}

int IODrawingBoard::Stroke(engine::Vector2 from, engine::Vector2 to, int limit) {
  const engine::Vector2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A move of almost no length gets a zero direction instead of a division by zero.
  const engine::Vector2 dir = length > 0.00001f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{};
  const float spacing = brush.spacing > 0 ? brush.spacing : 0.025f;
  // A length of 0.06 at spacing 0.025 gives ceil(2.4) = 3 stamps, at 0, 0.025 and 0.05. The end
  // point itself is left to the next stroke, which begins there.
  const int n = std::min(limit, static_cast<int>(std::ceil(length / spacing)));
  for (int i = 0; i < n; ++i)
    StartPainting({from.x + dir.x * spacing * i, from.y + dir.y * spacing * i}, false);
  return std::max(0, n);
}

Core::IObject* IODrawingBoard::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  lastDragPos = worldPoint;
  // Undoes what a towel left on the shared brush: its size and the eraser.
  SetBrushColor(lastPencilColor);
  brush.brushScale = lastBrushSize;
  ToggleEraser(false);
  return Core::IObject::OnPointerDown(worldPoint, pointerId);
}

Core::IObject* IODrawingBoard::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  // Only the finger that holds the board paints; moves of others are ignored.
  if (pointerId != draggingPointerId) return nullptr;
  Stroke(lastDragPos, worldPoint, kMaxFingerStamps);
  lastDragPos = worldPoint;
  return Core::IObject::OnPointerDrag(worldPoint, pointerId);
}

bool IODrawingBoard::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee || !obstructHandle || interactee->id == Core::ID::TOYCAR) return false;
  if (dynamic_cast<IOWrapper*>(interactee)) return false;
  newBottom = Position().y + baseLine;
  // An object whose bottom is already under the base line is not lifted back up to it.
  if (interactee->Bottom() < newBottom) return false;
  auto* wrapper = transform()->parent() ? transform()->parent()->GetComponent<IOWrapper>() : nullptr;
  const float z = wrapper ? wrapper->transform()->position().z - 0.1f : Position().z - 1.0f;
  interactee->DropTo(newBottom, z);
  return true;
}

void IODrawingBoard::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.object("brush", [this](engine::Fields& inner) { brush.SerializeFields(inner); });
  f.ref("paintable", paintable);
  f("startPencilColor", startPencilColor);
  f("obstructHandle", obstructHandle);
  f("baseLine", baseLine);
}

}  // namespace Game::Props
