/*
 * Pushes a released object out of the area in a short linear move. OnHandleInteractee takes the
 * target from Distance, which asks ExitSide for the nearest open edge. When the move ends the
 * object is released again, so that it can be handled at its new place.
 */
#include "objects/IEObstructArea.h"

#include "core/ChildRecords.h"
#include "core/IObject.h"
#include "core/LerpFunction.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IEObstructArea::Init() { id = Core::ID::OBSTRUCTAREA; }

bool IEObstructArea::OnHandleInteractee(Core::IObject* interactee) {
  // An object reaching below the area's bottom edge is not taken.
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  Core::LerpFunction curve = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, 0.1f);
  engine::Ref<IEObstructArea> self(this);
  curve.OnFinish = [self](Core::IObject* o) {
    if (IEObstructArea* area = self.get()) area->OnInteracteeMove(o);
    else if (o) o->OnReleased();
  };
  interactee->MoveTo(Distance(interactee), curve, false);
  return true;
}

IEObstructArea::Side IEObstructArea::ExitSide(engine::Vector3 at) {
  // Distances run from the object's position to each edge. In an area 10 wide and 4 high with its
  // corner at the origin, a point at (2, 1) gives left 2, right 8, bottom 1, top 3: with left and
  // bottom open it leaves by the bottom, with left and right open by the left.
  const float dL = at.x - Left(), dR = Right() - at.x, dB = at.y - Bottom(), dT = Top() - at.y;
  // Strictly nearer than every other open side; ties go right, then bottom.
  if (handleLeft && (!handleRight || dL < dR) && (!handleBottom || dL < dB) && (!handleTop || dL < dT))
    return Side::Left;
  if (handleRight && (!handleBottom || dR < dB) && (!handleTop || dR < dT)) return Side::Right;
  if (handleTop && (!handleBottom || dT < dB)) return Side::Top;
  return Side::Bottom;
}

engine::Vector3 IEObstructArea::Distance(Core::IObject* interactee) {
  // Characters, babies and pets are the palette's objects.
  const float gap = Core::ChildRecords::IsSavedElsewhere(interactee->id) ? kCharacterGap : kGap;
  engine::Vector3 p = interactee->Position();
  switch (ExitSide(p)) {
    case Side::Left:
      // Keeps the pivot's distance to the object's right edge: with the area's left at 10, a reach
      // of 1 and a gap of 0.5, the pivot goes to 8.5 and the edge to 9.5.
      p.x = Left() - (interactee->Right() - p.x) - gap;
      break;
    case Side::Right:
      p.x = Right() + (p.x - interactee->Left()) + gap;
      break;
    case Side::Top: {
      // The collider's own height, not its scaled world height.
      engine::BoxCollider2D* box = interactee->MainCollider();
      const float ownHeight = box ? box->size().y : interactee->Height();
      // A height of 2 with a gap of 0.5 puts the pivot 1.5 above the top edge.
      p.y = Top() + gap * ownHeight + gap;
      break;
    }
    case Side::Bottom:
      p.y = Bottom() - (p.y - interactee->Bottom()) - gap;
      break;
  }
  return p;
}

void IEObstructArea::OnInteracteeMove(Core::IObject* interactee) {
  if (interactee) interactee->OnReleased();
}

void IEObstructArea::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f("handleLeft", handleLeft);
  f("handleRight", handleRight);
  f("handleTop", handleTop);
  f("handleBottom", handleBottom);
}

}  // namespace Game::Objects
