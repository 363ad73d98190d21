/*
 * Takes objects that ask for tables, gives each a depth from the height of its bottom and makes it
 * a child of the top. Drops and loads both add to childrenList by hand, and OnChildRemoved takes
 * objects out, so the list follows the children. Init empties it and must come before either.
 */
#include "core/surfaces/IETableTop.h"

#include "core/IObject.h"
#include "core/surfaces/DepthOrder.h"

namespace Core {

void IETableTop::Init() {
  IEGround::Init();
  childrenList.clear();
}

bool IETableTop::OnHandleInteractee(IObject* interactee) {
  if (!interactee) return false;
  // These kinds are refused whatever the inherited character flags say.
  switch (interactee->id) {
    case ID::CHAIR:
    case ID::TOYCAR:
    case ID::CHARACTER:
    case ID::PETCHARACTER:
      return false;
    default:
      break;
  }
  // Carriers and grouped furniture only when they ask for tables.
  if (!interactee->IsHandledByTable()) return false;

  const float bottom = interactee->Bottom();
  // With the edge at 2 and a bottom at 1.5, the object moves up 0.5 and gets the front depth. One
  // already high enough only changes its z, at once and without a move.
  if (bottom < Bottom()) {
    engine::Vector3 target = interactee->Position();
    target.y += Bottom() - bottom;
    target.z = GetZOrder(Bottom());
    interactee->MoveTo(target, std::nullopt, false);
  } else {
    const engine::Vector3 p = interactee->Position();
    interactee->SetPosition({p.x, p.y, GetZOrder(bottom)});
  }
  interactee->SetParent(this, nullptr);
  DepthOrder::Add(childrenList, interactee);
  return true;
}

void IETableTop::OnChildRemoved(IEntity* removed) {
  if (auto* o = dynamic_cast<IObject*>(removed)) DepthOrder::Remove(childrenList, o);
}

bool IETableTop::HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  ReattachChild(interactee, node);
  DepthOrder::Add(childrenList, interactee);
  return true;
}

}  // namespace Core
