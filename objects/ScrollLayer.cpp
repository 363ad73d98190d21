/*
 * Forwards the three touch phases from an entity to the scrolling object of the room it belongs
 * to. Nothing is stored between calls; the layer is looked up afresh each time.
 */
#include "objects/ScrollLayer.h"

#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"

namespace Game::inline Objects {

namespace {
// A null entity, an entity without a room and a room without a layer all end in null, so callers
// need one check.
Core::IOScrollingObject* LayerOf(Core::IEntity* from) {
  Core::InteractiveSystem* room = from ? from->ISystem() : nullptr;
  return room ? room->scrollingListner.get() : nullptr;
}
}  // namespace

Core::IObject* ScrollLayer::PointerDown(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId) {
  Core::IOScrollingObject* layer = LayerOf(from);
  return layer ? layer->OnPointerDown(worldPoint, pointerId) : nullptr;
}

Core::IObject* ScrollLayer::PointerDrag(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId) {
  Core::IOScrollingObject* layer = LayerOf(from);
  return layer ? layer->OnPointerDrag(worldPoint, pointerId) : nullptr;
}

Core::IObject* ScrollLayer::PointerUp(Core::IEntity* from, engine::Vector2 worldPoint, int pointerId) {
  Core::IOScrollingObject* layer = LayerOf(from);
  return layer ? layer->OnPointerUp(worldPoint, pointerId) : nullptr;
}

}  // namespace Game::Objects
