/*
 * Paints with a held tool on a drawing board, a wall or a graffiti sticker placed on a wall.
 * OnEnter sets colour and starting point, OnHover carries the stroke on from lastPos or counts the
 * hold on a sticker, and OnExit ends the wall's stroke and the tool's wiggle.
 */
#include "hospital/DrawHoverAction.h"

#include <algorithm>
#include <cmath>

#include "core/IObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/VfxHoverAction.h"
#include "objects/Drawable.h"
#include "props/IODrawingBoard.h"
#include "props/IOGraffitiSticker.h"

namespace Game::inline Hospital {

namespace {
Drawable* WallOf(Core::IEntity* sticker) {
  return dynamic_cast<IOGraffitiSticker*>(sticker) ? dynamic_cast<Drawable*>(sticker->Parent()) : nullptr;
}
}  // namespace

engine::Vector2 DrawHoverAction::PaintPoint(Core::IObject* tool) const {
  const engine::Vector3 p = tool->Position();
  return {p.x + paintOffset.x, p.y + paintOffset.y};
}

bool DrawHoverAction::OnEnter(Core::IObject* interactee, Core::IEntity* interactor) {
  _holdTime = 0;
  if (!interactor) return true;
  // A sticker not yet on a wall has nothing to colour, so the hover is refused.
  if (dynamic_cast<IOGraffitiSticker*>(interactor)) return WallOf(interactor) != nullptr;
  if (auto* board = dynamic_cast<IODrawingBoard*>(interactor)) {
    board->SetBrushColor(color);
    board->SetBrushSize(brushScale);
    board->ToggleEraser(false);
    lastPos = PaintPoint(interactee);
  } else if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetColor(color, kWallPenWidth);
    StopWiggle();
    engine::Transform* t = transform();
    engine::Ref<DrawHoverAction> self(this);
    wiggle_ = engine::DOLocalRotate(t, {0, 0, kWiggleDegrees}, kWiggleSeconds)->SetEase(engine::Ease::Linear);
    // The first swing runs from rest to the positive angle; the endless swing then runs between
    // both extremes. The callback does nothing if the tool is gone or StopWiggle has cleared
    // wiggle_.
    wiggle_->OnComplete([self] {
      DrawHoverAction* a = self.get();
      if (!a || !a->wiggle_) return;
      a->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -kWiggleDegrees));
      a->wiggle_ = engine::DOLocalRotate(a->transform(), {0, 0, kWiggleDegrees}, kWiggleSeconds)
                       ->SetEase(engine::Ease::Linear)
                       ->SetLoops(-1, engine::LoopType::Yoyo);
    });
  }
  return true;
}

bool DrawHoverAction::OnHover(Core::IObject* interactee, Core::IEntity* interactor) {
  if (auto* board = dynamic_cast<IODrawingBoard*>(interactor)) {
    const engine::Vector2 p = PaintPoint(interactee);
    const engine::Vector2 d = p - lastPos;
    const float len = d.magnitude();
    // A tool that has hardly moved gets a zero direction instead of a division by almost zero.
    const engine::Vector2 dir = len <= 0.00001f ? engine::Vector2{0, 0} : d * (1.0f / len);
    const float spacing = std::max(board->brush.spacing, 1e-4f);
    // With a length of 1 and spacing of 0.3 this gives 4 stamps, at 0, 0.3, 0.6 and 0.9. The end
    // point is left to the next call, which starts there.
    int n = static_cast<int>(std::ceil(len / spacing));
    lastStampCount = 0;
    if (n > 0) {
      // Limits the work of one call when the tool jumps far or the spacing is tiny.
      n = std::min(n, kMaxStamps);
      for (int i = 0; i < n; ++i) board->StartPainting(lastPos + dir * (spacing * static_cast<float>(i)), false);
      lastStampCount = n;
    }
    board->brush.brushColor = color;
    lastPos = p;
  } else if (Drawable* wall = WallOf(interactor)) {
    _holdTime += engine::Time::deltaTime();
    if (_holdTime >= kGraffitiSeconds)
      if (auto* sticker = dynamic_cast<IOGraffitiSticker*>(interactor))
        wall->ApplyGraffiti(sticker->GetComponent<engine::SpriteRenderer>(), color);
  } else if (auto* drawable = dynamic_cast<Drawable*>(interactor)) {
    if (auto* vfx = GetComponent<VfxHoverAction>())
      if (engine::ParticleSystem* fx = vfx->CurrentVfx()) fx->Stop();
    drawable->Drawing(PaintPoint(interactee), true, transform());
  }
  return true;
}

void DrawHoverAction::StopWiggle() {
  if (wiggle_) wiggle_->Kill();
  wiggle_ = nullptr;
}

void DrawHoverAction::OnExit(Core::IObject*, Core::IEntity* interactor) {
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetLastPosition();
    _holdTime = 0;
  }
  StopWiggle();
  // Killing the tween leaves the tool at whatever angle it had, so it is set upright here.
  transform()->SetLocalRotation(engine::Quaternion::identity());
}

void DrawHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("color", color);
  f("brushScale", brushScale);
  f("paintOffset", paintOffset);
}

}  // namespace Game::Hospital
