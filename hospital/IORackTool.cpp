/*
 * Keeps a hand tool on a tether round its rack and sends it home when let go. OnPositionUpdate
 * limits each proposed position, while OnReleased and IUpdate both return the tool through
 * BackToRack. Without a rack, authored or adopted by FindRack, these steps drop out and it acts as
 * a plain IOSimple.
 */
#include "hospital/IORackTool.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "hospital/IObjectHolder.h"

namespace Game::inline Hospital {

engine::Vector3 IORackTool::Tethered(engine::Vector3 p, engine::Vector3 anchor, float radius, bool anchorDepth) {
  const float dx = p.x - anchor.x, dy = p.y - anchor.y;
  const float d = std::hypot(dx, dy);
  if (d <= radius || d <= 0) return p;
  // With the anchor at (0, 0) and radius 3, a point at (6, 8) is 10 away and becomes (1.8, 2.4):
  // same direction, shorter reach.
  return {anchor.x + dx / d * radius, anchor.y + dy / d * radius, anchorDepth ? anchor.z : p.z};
}

bool IORackTool::OutOfReach(engine::Vector3 p) const {
  const IObjectHolder* h = holder.get();
  if (!h) return false;
  const engine::Vector3 at = h->transform()->position();
  return std::hypot(p.x - at.x, p.y - at.y) > moveRadius;
}

void IORackTool::FindRack() {
  // A tool authored (or restored) in its rack belongs to that rack.
  if (!holder.get())
    if (auto* h = dynamic_cast<IObjectHolder*>(Parent())) holder = h;
}

engine::Vector3 IORackTool::OnPositionUpdate(engine::Vector3 newPosition) {
  FindRack();
  if (IObjectHolder* h = holder.get())
    newPosition = Tethered(newPosition, h->transform()->position(), moveRadius, TakesAnchorDepth());
  return IOSimple::OnPositionUpdate(newPosition);
}

bool IORackTool::BackToRack() {
  IObjectHolder* h = holder.get();
  if (!h) return false;
  // Already home, so it is not handed over again.
  if (Parent() == static_cast<Core::IEntity*>(h)) return true;
  return h->OnHandleInteractee(this);
}

void IORackTool::IUpdate() {
  IOSimple::IUpdate();
  FindRack();
  if (IsSelected() || !Parent()) return;
  // Catches a tool attached to something else and carried beyond its reach; a held or parentless
  // one was passed over above.
  if (Parent() != static_cast<Core::IEntity*>(holder.get()) && OutOfReach(transform()->position())) BackToRack();
}

void IORackTool::EndHover() {
  if (Core::IEntity* h = hoverInteractor.get()) {
    OnHoverExit(h);
    // Cleared so that the same hover is not ended twice.
    hoverInteractor = nullptr;
  }
}

void IORackTool::OnReleased() {
  // Resting in its rack (the room settling at load) it stays put.
  if (Parent() && Parent() == static_cast<Core::IEntity*>(holder.get()) && !IsSelected()) return;
  EndHover();
  // Never dropped elsewhere; a tool with no rack falls like any object.
  if (!BackToRack()) IOSimple::OnReleased();
}

void IORackTool::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("holder", holder);
  f("moveRadius", moveRadius);
}

}  // namespace Game::Hospital
