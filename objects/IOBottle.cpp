/*
 * Decides what a bottle does when held over a mouth, a glass, the dough maker or the scanner, and
 * removes a throwaway one put down empty. OnHoverEnter branches on the target's kind; what no
 * branch takes goes on to the liquid filler's own hover. The filler keeps the liquid level, which
 * is set here at the start and later only asked about.
 */
#include "objects/IOBottle.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IMouth.h"

namespace Game::inline Objects {

void IOBottle::Init() {
  IOLiquidFiller::Init();
  id = Core::ID::BOTTLE;
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER_MOUTH, Core::ID::GLASS, Core::ID::MEDICINESCANNER});
  if (mergerID == Core::ID::MergeID::WATERJUG) onReleaseFilter.AddInteractors({Core::ID::DOUGHMAKER});
  // Starts at one of two levels: 1 with fillAtStart, otherwise 0.
  SetFillerPropertyBlock(fillAtStart ? 1.0f : 0.0f, liquidColor);
}

bool IOBottle::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor) return false;
  engine::ParticleSystem* vfx = vfxEffect.get();
  if (interactor->id == Core::ID::CHARACTER_MOUTH) {
    if (auto* mouth = dynamic_cast<IMouth*>(interactor)) mouth->OfferDrink(this);
    if (vfx) vfx->Play();
    return true;
  }
  if (interactor->id == Core::ID::GLASS && !IsCarrierEmpty()) {
    auto* glass = dynamic_cast<IOLiquidFiller*>(interactor);
    // A full glass still consumes the hover but gets no effect; an empty bottle skips this branch
    // and ends in the base hover.
    if (vfx && !(glass && glass->IsCarrierFull())) vfx->Play();
    return true;
  }
  // The dough maker and the medicine scanner take their hover themselves.
  if ((interactor->id == Core::ID::DOUGHMAKER && mergerID == Core::ID::MergeID::WATERJUG) ||
      (interactor->id == Core::ID::MEDICINESCANNER && isMedicine)) {
    if (vfx && interactor->id == Core::ID::DOUGHMAKER) vfx->Play();
    interactor->OnHoverEnterInteractee(this);
    return true;
  }
  return IOLiquidFiller::OnHoverEnter(interactor);
}

void IOBottle::OnHoverExit(Core::IEntity* interactor) {
  if (interactor && interactor->id == Core::ID::DOUGHMAKER) interactor->OnHoverInteracteeExit(this);
  IOLiquidFiller::OnHoverExit(interactor);
}

void IOBottle::OnReleased() {
  IOLiquidFiller::OnReleased();
  if (!IsCarrierEmpty() || !destroyOnEmpty) return;
  engine::SceneObject* self = gameObject();
  // The callback holds the scene object, not the bottle component, and destroys it only after the
  // 0.5 s shrink.
  engine::DOScale(transform(), 0.0f, kShrinkAwaySeconds)->OnComplete([self] { engine::Destroy(self); });
}

void IOBottle::SetNewInteracteeCollider() { CopyShapeToInteractee(openCollider.get()); }

void IOBottle::SetDefaultInteracteeCollider() { CopyShapeToInteractee(TouchCollider()); }

void IOBottle::SerializeFields(engine::Fields& f) {
  IOLiquidFiller::SerializeFields(f);
  f.ref("openCollider", openCollider);
  f("fillAtStart", fillAtStart);
  f("destroyOnEmpty", destroyOnEmpty);
  f("isMedicine", isMedicine);
}

}  // namespace Game::Objects
