#include "hospital/OxygenMask.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "hospital/IORackTool.h"
#include "hospital/IObjectHolder.h"

namespace Game::inline Hospital {

void OxygenMask::FindHolder() {
  // A mask authored (or restored) on its hook belongs to that hook.
  if (!maskHolder.get())
    if (auto* h = dynamic_cast<IObjectHolder*>(Parent())) maskHolder = h;
}

bool OxygenMask::OutOfReach() const {
  const IObjectHolder* h = maskHolder.get();
  if (!h) return false;
  const engine::Vector3 at = h->transform()->position(), p = transform()->position();
  return std::hypot(p.x - at.x, p.y - at.y) > moveRadius;
}

bool OxygenMask::BackToHolder() {
  IObjectHolder* h = maskHolder.get();
  if (!h) return false;
  if (Parent() == static_cast<Core::IEntity*>(h)) return true;
  // The wearer's mask slot hears that the mask left and shows it loose.
  return h->OnHandleInteractee(this);
}

engine::Vector3 OxygenMask::OnPositionUpdate(engine::Vector3 newPosition) {
  FindHolder();
  if (IObjectHolder* h = maskHolder.get())
    newPosition = IORackTool::Tethered(newPosition, h->transform()->position(), moveRadius, true);
  return MaskWear::OnPositionUpdate(newPosition);
}

void OxygenMask::IUpdate() {
  MaskWear::IUpdate();
  FindHolder();
  if (IsSelected() || !Parent() || Parent() == static_cast<Core::IEntity*>(maskHolder.get())) return;
  if (OutOfReach()) BackToHolder();
}

void OxygenMask::OnReleased() {
  FindHolder();
  // Resting on its hook (the room settling at load) it stays put.
  if (Parent() && Parent() == static_cast<Core::IEntity*>(maskHolder.get()) && !IsSelected()) return;
  MaskWear::OnReleased();
  if (!Parent()) BackToHolder();
}

void OxygenMask::SerializeFields(engine::Fields& f) {
  MaskWear::SerializeFields(f);
  f.ref("maskHolder", maskHolder);
  f("moveRadius", moveRadius);
}

}  // namespace Game::Hospital
