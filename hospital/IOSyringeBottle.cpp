/*
 * Pours a coloured liquid into a saline bag while the bottle is held over it. Selecting the bottle
 * gives its interactee collider the hover shape, and letting go restores the main one. Hover entry
 * tilts the bottle and starts filling, further hover calls add more, and exit or release turns it
 * upright.
 */
#include "hospital/IOSyringeBottle.h"

#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "hospital/IOSalinePack.h"

namespace Game::inline Hospital {

void IOSyringeBottle::Init() {
  IOSimple::Init();
  id = Core::ID::SYRINGEBOTTLE;
  onReleaseFilter.AddInteractors({Core::ID::SALINEPACK});
}

void IOSyringeBottle::OnSelected() {
  IOSimple::OnSelected();
  if (hoverCollider) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), hoverCollider.get());
}

void IOSyringeBottle::OnReleased() {
  // Standing in its rack (the room settling at load) it stays put.
  if (Parent() && Parent()->id == Core::ID::OBJECTHOLDER && !IsSelected()) return;
  // The normal shape is back before the base release runs, so that step does not work with the
  // hover shape.
  if (MainCollider()) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), MainCollider());
  SetLocalRotationLerped(engine::Quaternion::identity());
  IOSimple::OnReleased();
}

bool IOSyringeBottle::OnHoverEnter(Core::IEntity* interactor) {
  auto* bag = dynamic_cast<IOSalinePack*>(interactor);
  if (!bag) return IOSimple::OnHoverEnter(interactor);
  // Tested before the tilt, so a bottle over a full bag stays upright.
  if (bag->IsCarrierFull()) return false;
  bag->FillCarrier(liquidColor);
  SetLocalRotationLerped(engine::Quaternion::Euler(0, 0, rotation));
  return true;
}

bool IOSyringeBottle::OnHover(Core::IEntity* interactor) {
  auto* bag = dynamic_cast<IOSalinePack*>(interactor);
  if (!bag) return IOSimple::OnHover(interactor);
  // A bag that fills up during the hover stops the pouring, but the tilt remains until exit or
  // release.
  if (bag->IsCarrierFull()) return false;
  bag->FillCarrier(liquidColor);
  return true;
}

void IOSyringeBottle::OnHoverExit(Core::IEntity* interactor) {
  if (!dynamic_cast<IOSalinePack*>(interactor)) {
    IOSimple::OnHoverExit(interactor);
    return;
  }
  SetLocalRotationLerped(engine::Quaternion::identity());
}

void IOSyringeBottle::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("liquidColor", liquidColor);
  f("rotation", rotation);
  f.ref("hoverCollider", hoverCollider);
}

}  // namespace Game::Hospital
