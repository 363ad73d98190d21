/*
 * Gives the basket its kind and release targets, sets falling objects down on the catching area,
 * and passes child changes to the optional callbacks once the container has handled them.
 */
#include "objects/IOBasket.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

namespace {
constexpr int kReleaseFilter[] = {
    Core::ID::GROUND,     Core::ID::WALL,   Core::ID::GROUNDSURFACE, Core::ID::CHARACTER_HAND,
    Core::ID::BOUNDARIES, Core::ID::SIMPLE, Core::ID::BASKET,        Core::ID::TRASH,
};
// Falling objects land just in front of the catching area.
constexpr float kCatchDepth = -0.1f;
}  // namespace

void IOBasket::Init() {
  IOContainer::Init();
  id = Core::ID::BASKET;
  onReleaseFilter.AddInteractors(kReleaseFilter);
}

bool IOBasket::OnObstructInteractee(Core::IObject* interactee) {
  // Equal bottoms are still caught; an object whose bottom is already below the basket's own falls
  // on.
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  // Grouped furniture and toy cars pass by.
  if (interactee->IsGroup() || interactee->id == Core::ID::TOYCAR) return false;
  engine::BoxCollider2D* catcher = obstructCollider.get();
  if (!catcher) return false;
  // The object's bottom goes to the lower edge of the catcher, not its top: with that edge at y 2
  // and the catcher at z 5, it lands at y 2, z 4.9.
  interactee->DropTo(catcher->bounds().min().y, catcher->transform()->position().z + kCatchDepth);
  return true;
}

void IOBasket::OnChildAttached(Core::IEntity* added) {
  IOContainer::OnChildAttached(added);
  if (ChildAttached) ChildAttached(added);
}

void IOBasket::OnChildRemoved(Core::IEntity* removed) {
  IOContainer::OnChildRemoved(removed);
  if (ChildRemoved) ChildRemoved(removed);
}

void IOBasket::SerializeFields(engine::Fields& f) {
  IOContainer::SerializeFields(f);
  f.ref("obstructCollider", obstructCollider);
}

}  // namespace Game::Objects
