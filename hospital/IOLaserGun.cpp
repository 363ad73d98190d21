/*
 * Burns pain marks down while the laser is held over them. OnHoverEnter starts a scale tween on
 * the mark, OnHoverExit stops it, and a finished burn hides the mark and tells the pain machine.
 * The duration comes from the mark's present size, so an interrupted burn resumes at the same
 * rate.
 */
#include "hospital/IOLaserGun.h"

#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOPainMachine.h"
#include "objects/IOSimple.h"

namespace Game::inline Hospital {

namespace {
IOSimple* PainMark(Core::IEntity* e) {
  auto* s = dynamic_cast<IOSimple*>(e);
  return s && s->holderId == Core::ID::HoverID::Pain ? s : nullptr;
}
}  // namespace

void IOLaserGun::Init() {
  IObject::Init();
  onReleaseFilter.AddInteractors({Core::ID::SIMPLE});
  _initialLocalPosition = transform()->localPosition();
  if (engine::SceneObject* p = laserPoint.get()) p->SetActive(false);
}

void IOLaserGun::OnSelected() {
  IObject::OnSelected();
  // While held, the interactee collider has the shape of the laser point's area; OnReleased copies
  // the main collider back.
  if (laserPointArea) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), laserPointArea.get());
  if (engine::SceneObject* p = laserPoint.get()) p->SetActive(true);
}

void IOLaserGun::OnReleased() {
  if (Core::IEntity* h = hoverInteractor.get()) {
    // The hover is ended by hand so that the burn doesn't go on while the laser slides home.
    OnHoverExit(h);
    hoverInteractor = nullptr;
  }
  engine::DOLocalMove(transform(), _initialLocalPosition, kBackSeconds)->SetEase(engine::Ease::Linear);
  if (MainCollider()) Library::Collider2DExtension::CopyFrom(InteracteeCollider(), MainCollider());
  if (engine::SceneObject* p = laserPoint.get()) p->SetActive(false);
}

bool IOLaserGun::OnHoverEnter(Core::IEntity* interactor) {
  IOSimple* pain = PainMark(interactor);
  if (!pain) return false;
  if (burning_) burning_->Kill();
  const float sx = pain->transform()->localScale().x;
  // A finished mark has scale 0 and is turned away here, so it isn't reported as removed twice.
  if (sx <= 0) return false;
  engine::Ref<IOSimple> mark(pain);
  engine::Ref<IOPainMachine> machine = painMachine;
  // Scale 1 takes 0.8 / 0.8 * 3 = 3 seconds; a mark left at 0.6 takes 0.4 / 0.8 * 3 = 1.5.
  burning_ = engine::DOScale(pain->transform(), engine::Vector3{kBurntScale, kBurntScale, 1}, BurnSeconds(sx));
  // The references are tested on completion because the mark or the machine may be gone by then.
  burning_->SetEase(engine::Ease::Linear)->OnComplete([mark, machine] {
    if (IOSimple* m = mark.get()) m->SetLocalScale({0, 0, 0});
    if (IOPainMachine* pm = machine.get()) pm->OnPainRemoved();
  });
  return true;
}

bool IOLaserGun::OnHover(Core::IEntity* interactor) { return PainMark(interactor) != nullptr; }

void IOLaserGun::OnHoverExit(Core::IEntity*) {
  // The mark keeps the size it has burnt down to.
  if (burning_) burning_->Kill();
  burning_ = nullptr;
}

void IOLaserGun::OnGameOver() {
  if (IsSelected()) LetGo();
}

void IOLaserGun::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("laserPointArea", laserPointArea);
  f.ref("laserPoint", laserPoint);
  f.ref("painMachine", painMachine);
}

}  // namespace Game::Hospital
