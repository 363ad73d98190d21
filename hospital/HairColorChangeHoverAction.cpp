/*
 * Drives two hover tools: one blends front and back hair colours towards a target over time, the
 * other swings a blade while the tool is held. The colour tool captures start colours in OnEnter,
 * advances a shared timer and writes the blended colours in OnHover, and rewinds the timer in
 * OnExit. The scissors leave the hover callbacks idle: their Init hooks the tool's select and
 * release events, which start and stop a looping rotation tween.
 */
#include "hospital/HairColorChangeHoverAction.h"

#include "characters/CharacterHead.h"
#include "characters/PaletteObject.h"
#include "core/ID.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/CareHoverActions.h"
#include "hospital/IOHover.h"
#include "characters/wearables/skin/CharacterHair.h"

namespace Game::inline Hospital {

namespace {
engine::Color ColorOf(const engine::Ref<engine::SpriteRenderer>& r, engine::Color fallback) {
  return r ? r->color() : fallback;
}
}  // namespace

void HairColorChangeHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  SwapColliderWhileCarried(hoverObject, hoverCollider);
}

bool HairColorChangeHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  auto* head = dynamic_cast<CharacterHead*>(interactor);
  PaletteObject* owner = head ? head->Character() : nullptr;
  // A head whose character is in the palette leaves the stored start colours as they were. The
  // hover is still let through, since every path returns true.
  if (head && !(owner && owner->InPalette())) {
    _startFrontHairColor = ColorOf(head->frontHair, engine::Color::white());
    _startBackHairColor = ColorOf(head->backHair, engine::Color::white());
    hasStart_ = true;
  } else if (auto* hair = dynamic_cast<CharacterHair*>(interactor); hair && !hasStart_) {
    // Hair hovered before any head: blend from the hair's own colour, not
    // from transparent black.
    _startFrontHairColor = ColorOf(hair->frontHair, engine::Color::white());
    // Hair without a back renderer borrows the front colour, so both blends start from the same
    // shade.
    _startBackHairColor = ColorOf(hair->backHair, _startFrontHairColor);
    hasStart_ = true;
  }
  return true;
}

bool HairColorChangeHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  if (auto* hair = dynamic_cast<CharacterHair*>(interactor)) {
    timer += engine::Time::deltaTime() * changeSpeed;
    const float t = engine::Mathf::Clamp01(timer);
    // The blend runs from the stored start colour, not the current one, so it is linear in time
    // and lands on endColor. With changeSpeed 0.75, one second gives t = 0.75, and from about 1.33
    // s t stays clamped at 1.
    hair->FrontHairColorChange(engine::Color::Lerp(_startFrontHairColor, endColor, t));
    hair->BackHairColorChange(engine::Color::Lerp(_startBackHairColor, endColor, t));
  } else if (auto* head = dynamic_cast<CharacterHead*>(interactor)) {
    timer += engine::Time::deltaTime() * changeSpeed;
    const float t = engine::Mathf::Clamp01(timer);
    if (engine::SpriteRenderer* f = head->frontHair.get()) f->SetColor(engine::Color::Lerp(_startFrontHairColor, endColor, t));
    if (engine::SpriteRenderer* b = head->backHair.get()) b->SetColor(engine::Color::Lerp(_startBackHairColor, endColor, t));
  }
  return true;
}

void HairColorChangeHoverAction::OnExit(Core::IObject*, Core::IEntity*) { timer = 0; }

void HairColorChangeHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("endColor", endColor);
  f("changeSpeed", changeSpeed);
  f.ref("hoverCollider", hoverCollider);
}

// --- scissors ---------------------------------------------------------------------------

void IOSimpleScissor::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  if (!hoverObject) return;
  engine::Ref<IOSimpleScissor> self(this);
  hoverObject->OnAfterEntitySelect.AddListener([self] {
    if (auto* s = self.get()) s->StartSnip();
  });
  hoverObject->OnBeforeEntityReleased.AddListener([self] {
    if (auto* s = self.get()) s->StopSnip();
  });
}

void IOSimpleScissor::StartSnip() {
  engine::Transform* blade = scissorTransform.get();
  if (!blade) return;
  // A tween still running would go on writing the same rotation as the new one.
  if (rotateTween) rotateTween->Kill();
  blade->SetLocalRotation(engine::Quaternion::Euler(0, 0, kOpenDegrees));
  // The blade closes from 30 to 0 degrees in 0.25 s and opens again in the next 0.25 s. The -1
  // repeats this until StopSnip kills the tween.
  rotateTween = engine::DOLocalRotate(blade, {0, 0, 0}, kSnipSeconds)
                    ->SetEase(engine::Ease::Linear)
                    ->SetLoops(-1, engine::LoopType::Yoyo);
}

void IOSimpleScissor::StopSnip() {
  if (rotateTween) {
    rotateTween->Kill();
    // IsSnipping tests this pointer, so it must be cleared as well as killed.
    rotateTween = nullptr;
    engine::Log::Info("Rotation tween killed");
  }
  if (engine::Transform* blade = scissorTransform.get()) blade->SetLocalRotation(engine::Quaternion::Euler(0, 0, kOpenDegrees));
}

void IOSimpleScissor::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("scissorTransform", scissorTransform);
}

}  // namespace Game::Hospital
