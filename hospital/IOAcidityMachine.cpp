/*
 * Turns every drag of the handle into three things: a liquid colour, a bubble rate and progress
 * towards winning. Init subscribes OnHandlerDragged to the handle, and that method reads the
 * handle's world position, tests it against the safe collider and samples the graded sprite at the
 * same point. _holdingTime carries the progress from one drag update to the next and falls to zero
 * on an update outside the zone.
 */
#include "hospital/IOAcidityMachine.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "props/mechanics/ClampedDraggableObject.h"

namespace Game::inline Hospital {

void IOAcidityMachine::Init() {
  IOMachine::Init();
  engine::Ref<IOAcidityMachine> self(this);
  // The listener holds a Ref and checks it on each call, so it does not rely on the machine still
  // being there when a drag arrives.
  if (ClampedDraggableObject* h = handler.get())
    h->onDragged.AddListener([self](float v) {
      if (IOAcidityMachine* m = self.get()) m->OnHandlerDragged(v);
    });
}

namespace {
// The zone is an area, not a touch target: it is read whether or not its
// collider takes touches.
bool Inside(const engine::BoxCollider2D* zone, engine::Vector3 world) {
  // Comparing in the zone's local space takes its rotation and scale into account. The edges count
  // as inside: with size 2 and offset 0, a local x of 1 still passes.
  const engine::Vector3 p = zone->transform()->InverseTransformPoint(world);
  const engine::Vector2 c = zone->offset(), half = zone->size() * 0.5f;
  return std::fabs(p.x - c.x) <= half.x && std::fabs(p.y - c.y) <= half.y;
}
engine::Vector3 Centre(const engine::BoxCollider2D* zone) {
  return zone->transform()->TransformPoint({zone->offset().x, zone->offset().y, 0});
}
}  // namespace

void IOAcidityMachine::OnHandlerDragged(float) {
  ClampedDraggableObject* h = handler.get();
  engine::BoxCollider2D* safe = safeCollider.get();
  if (!h || !safe) return;
  const engine::Vector3 at = h->transform()->position();
  if (Inside(safe, at)) {
    // The sum is tested before this update's time is added. With steps of 0.25 s, four updates
    // bring it to 1 and the fifth ends the game.
    if (_holdingTime >= kHoldSeconds && !isGameOver) {
      EndGame();
      h->SetIsStatic(true);
      if (engine::ParticleSystem* p = gameEndEffect.get()) p->Play();
    }
    _holdingTime += engine::Time::deltaTime();
  } else {
    _holdingTime = 0;
  }
  // Only the vertical distance counts: a handle 1.5 units above or below the centre gives a rate
  // of 15.
  if (engine::ParticleSystem* b = bubbleEffect.get()) b->emissionRate = std::fabs(at.y - Centre(safe).y) * kBubblesPerUnit;
  if (engine::SpriteRenderer* l = liquidRenderer.get()) l->SetColor(GetPixelColor(at));
}

engine::Color IOAcidityMachine::GetPixelColor(engine::Vector3 worldPoint) const {
  engine::SpriteRenderer* r = colorGradedSprite.get();
  engine::Sprite* s = r ? r->sprite().get() : nullptr;
  engine::Texture2D* tex = s ? s->texture().get() : nullptr;
  if (!tex) return {0, 0, 0, 0};
  const engine::Vector3 local = r->transform()->InverseTransformPoint(worldPoint);
  const engine::Vector2 pivot = s->pivotPixels();
  // Local units become texture pixels: local x 0.5 at 100 pixels per unit, with pivot 32 and rect
  // x 64, gives 146. The floor matters just below zero, where a plain cast would turn -0.4 into
  // the valid column 0 instead of -1.
  const int x = static_cast<int>(std::floor(local.x * s->pixelsPerUnit() + pivot.x + s->rect().x));
  const int y = static_cast<int>(std::floor(local.y * s->pixelsPerUnit() + pivot.y + s->rect().y));
  if (x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) {
    engine::Log::Warning("Pixel out of texture bounds!");
    return {0, 0, 0, 0};
  }
  return tex->GetPixel(x, y);
}

void IOAcidityMachine::SerializeFields(engine::Fields& f) {
  IOMachine::SerializeFields(f);
  f.ref("liquidRenderer", liquidRenderer);
  f.ref("colorGradedSprite", colorGradedSprite);
  f.ref("bubbleEffect", bubbleEffect);
  f.ref("gameEndEffect", gameEndEffect);
  f.ref("handler", handler);
  f.ref("safeCollider", safeCollider);
}

}  // namespace Game::Hospital
