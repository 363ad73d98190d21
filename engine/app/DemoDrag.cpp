/*
 * Keeps the object under the pointer by storing, at the press, the world-space gap between the two
 * and adding it back on each drag event until the release.
 */
#include "engine/app/DemoDrag.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

Vector3 DemoDrag::WorldAt(Vector2 screen) const {
  Camera* cam = Camera::main();
  if (!cam) return transform()->position();
  Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The object's own z is kept, so a drag never changes its depth and the grab offset has a z of
  // zero.
  return {w.x, w.y, transform()->position().z};
}

void DemoDrag::OnPointerDown(PointerEventData& e) {
  held_ = true;
  grabOffset_ = transform()->position() - WorldAt(e.position);
  restScale_ = transform()->localScale();
  transform()->SetLocalScale(restScale_ * liftScale);
}

void DemoDrag::OnDrag(PointerEventData& e) {
  if (held_) transform()->SetPosition(WorldAt(e.position) + grabOffset_);
}

void DemoDrag::OnPointerUp(PointerEventData&) {
  if (!held_) return;
  held_ = false;
  transform()->SetLocalScale(restScale_);
}

void DemoDrag::SerializeFields(Fields& f) { f("liftScale", liftScale); }

}  // namespace engine
