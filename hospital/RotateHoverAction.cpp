/*
 * Turns objects about z in two ways. RotateHoverAction hands the hovering object one rotation on
 * entry and another on exit. RotateOnSelectHoverAction ignores hovering: Init adds listeners to
 * the hover object, and picking up starts a turn that plays the effect at its end, while letting
 * go undoes both.
 */
#include "hospital/RotateHoverAction.h"

#include "core/IObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/IOHover.h"

namespace Game::inline Hospital {

void RotateHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  // The authored degrees become quaternions here, so OnEnter and OnExit have identity rotations to
  // hand out until Init has run.
  HoverAction::Init(system, hoverObject);
  fromRotation = engine::Quaternion::Euler(0, 0, fromRotate);
  toRotation = engine::Quaternion::Euler(0, 0, toRotate);
}

bool RotateHoverAction::OnEnter(Core::IObject* interactee, Core::IEntity*) {
  RotateEntity(interactee, toRotation);
  return true;
}

void RotateHoverAction::OnExit(Core::IObject* interactee, Core::IEntity*) { RotateEntity(interactee, fromRotation); }

void RotateHoverAction::RotateEntity(Core::IObject* entity, engine::Quaternion rotation) {
  if (entity) entity->SetLocalRotationLerped(rotation);
}

void RotateHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("fromRotate", fromRotate);
  f("toRotate", toRotate);
}

void RotateOnSelectHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  fromRotation = engine::Quaternion::Euler(0, 0, fromRotate);
  toRotation = engine::Quaternion::Euler(0, 0, toRotate);
  if (!hoverObject) return;
  // The listeners hold a reference to the action, not a bare pointer, and do nothing once it no
  // longer resolves.
  engine::Ref<RotateOnSelectHoverAction> self(this);
  hoverObject->OnAfterEntitySelect.AddListener([self] {
    if (auto* a = self.get()) a->OnPickedUp();
  });
  hoverObject->OnBeforeEntityReleased.AddListener([self] {
    if (auto* a = self.get()) a->OnLettingGo();
  });
}

void RotateOnSelectHoverAction::OnPickedUp() {
  if (engine::ParticleSystem* fx = vfx_effect.get()) fx->startColor = dripColor;
  // A turn still running from an earlier pickup is ended first, so two tweens never pull at the
  // same transform.
  if (turn_) turn_->Kill();
  engine::Ref<engine::ParticleSystem> fx(vfx_effect.get());
  turn_ = engine::DOLocalRotate(transform(), {0, 0, toRotate}, kTurnSeconds);
  turn_->OnComplete([fx] {
    if (auto* p = fx.get()) p->Play();
  });
}

void RotateOnSelectHoverAction::OnLettingGo() {
  if (turn_) turn_->Kill();
  turn_ = nullptr;
  if (engine::ParticleSystem* fx = vfx_effect.get()) fx->Stop();
  // Snaps straight back to no rotation, without a tween.
  transform()->SetLocalRotation(engine::Quaternion::identity());
}

void RotateOnSelectHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("fromRotate", fromRotate);
  f("toRotate", toRotate);
  f("dripColor", dripColor);
  f.ref("vfx_effect", vfx_effect);
}

}  // namespace Game::Hospital
