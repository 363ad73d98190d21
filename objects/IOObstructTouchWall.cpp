/*
 * Sizes a fixed wall's collider from its authored width and height, drops released objects to the
 * wall's bottom edge, and hands the three touch events to ScrollLayer, returning whatever object
 * it gives back.
 */
#include "objects/IOObstructTouchWall.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/ScrollLayer.h"

namespace Game::inline Objects {

void IOObstructTouchWall::Init() {
  isStatic = true;
  id = Core::ID::WALL;
  if (engine::BoxCollider2D* box = MainCollider()) {
    box->SetSize({width, height});
    box->SetOffset({0, 0});
  }
}

// Refuses an object whose bottom is already below the wall's foot, since landing it would mean
// lifting it. With the foot at y -4 and z 5, an object with its bottom at -3 lands at y -4, z 4
// under the default depth.
bool IOObstructTouchWall::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom() || interactee->IsBall()) return false;
  interactee->DropTo(Bottom(), transform()->position().z - depth);
  return true;
}

Core::IObject* IOObstructTouchWall::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  return ScrollLayer::PointerDown(this, worldPoint, pointerId);
}

Core::IObject* IOObstructTouchWall::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  return ScrollLayer::PointerDrag(this, worldPoint, pointerId);
}

Core::IObject* IOObstructTouchWall::OnPointerUp(engine::Vector2 worldPoint, int pointerId) {
  return ScrollLayer::PointerUp(this, worldPoint, pointerId);
}

void IOObstructTouchWall::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("width", width);
  f("height", height);
  f("depth", depth);
}

}  // namespace Game::Objects
