/*
 * Drives a lamp's glow through a material property block and weakens it as the surroundings get
 * brighter. A day and night listener keeps currColor and currValue up to date even while the lamp
 * is off, so switching on can use them directly. Setup comes either from the start routine once
 * the scene has loaded or from the first switch or colour call, whichever is earlier.
 */
#include "objects/SimpleLight.h"

#include <algorithm>

#include "foundation/SceneBuilder.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IODayNight.h"

namespace Game::inline Objects {

namespace {
// The renderer multiplies by this, so the glow shows its colour on screen.
constexpr const char* kTint = "_Tint";
}  // namespace

void SimpleLight::Start() { StartCoroutine(StartRoutine()); }

engine::Routine SimpleLight::StartRoutine() {
  if (isLightInitialized) co_return;
  if (disableSpriteOnToggleState) {
    if (!lightSpriteRenderer) lightSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    ShowSprite(false);
  }
  co_await engine::Wait::Until([] { return !SceneBuilder::IsSceneLoading(); });
  // Checked again because a switch call may have initialised the lamp during the wait. A second
  // Init would set its state back to OFF.
  if (isLightInitialized) co_return;
  Core::InteractiveSystem* room = nullptr;
  for (engine::Transform* t = transform(); t && !room; t = t->parent())
    room = t->gameObject()->GetComponent<Core::InteractiveSystem>();
  Init(room);
}

void SimpleLight::Init(Core::InteractiveSystem* iSystem) {
  iSystem_ = iSystem;
  if (IODayNight* dn = IODayNight::Of(iSystem)) {
    // An earlier listener is removed first, so repeated calls to Init do not leave two of them.
    if (listener_) dn->RemoveOnUpdatingGlobalLight(listener_);
    listener_ = dn->AddOnUpdatingGlobalLight([this](int s, float t) { UpdateLightDataBasedOnSurroundingLight(s, t); });
    // Start from the light as it is now.
    const float span = dn->dayTimeLightColor.r - dn->NightTimeLightColor.r;
    // With a night red of 0.2, a day red of 1.0 and a current red of 0.6, t is 0.5. Equal reds
    // give 0, the night end.
    const float t = span == 0 ? 0 : (dn->GlobalLightColor().r - dn->NightTimeLightColor.r) / span;
    UpdateLightDataBasedOnSurroundingLight(dn->state, t);
  }
  lightState = LightState::OFF;
  mpb = engine::MaterialPropertyBlock();
  if (!lightSpriteRenderer) lightSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The block starts from the renderer's own properties, so Apply keeps those that are not set
  // here.
  if (engine::SpriteRenderer* r = lightSpriteRenderer.get()) r->GetPropertyBlock(mpb);
  isLightInitialized = true;
}

void SimpleLight::EnsureInitialized() {
  if (isLightInitialized) return;
  Core::InteractiveSystem* room = nullptr;
  for (engine::Transform* t = transform(); t && !room; t = t->parent())
    room = t->gameObject()->GetComponent<Core::InteractiveSystem>();
  Init(room);
}

// At t = 0 the lamp has its full on values, at t = 1 a blend of 0.2 and white. An on blend of 1 at
// t = 0.5 gives 1 - 0.8 * 0.5 = 0.6.
void SimpleLight::UpdateLightDataBasedOnSurroundingLight(int, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  currValue = onStateBlendValue + (0.2f - onStateBlendValue) * t;
  currColor = onStateColor + (engine::Color::white() - onStateColor) * t;
  if (lightState == LightState::ONN) {
    mpb.SetColor("_LightColor", currColor);
    mpb.SetFloat("_BlendValue", currValue);
    mpb.SetColor(kTint, currColor);
    Apply();
  }
}

void SimpleLight::TurnOnnLight() {
  EnsureInitialized();
  ShowSprite(true);
  mpb.SetColor("_LightColor", currColor);
  mpb.SetFloat("_BlendValue", currValue);
  mpb.SetColor(kTint, currColor);
  Apply();
  lightState = LightState::ONN;
}

void SimpleLight::TurnOffLight() {
  EnsureInitialized();
  ShowSprite(false);
  mpb.SetColor("_LightColor", offStateColor);
  mpb.SetFloat("_BlendValue", offStateBlendValue);
  mpb.SetColor(kTint, offStateColor);
  Apply();
  lightState = LightState::OFF;
}

// The seconds hold off further ChangeColor calls while Update counts them down. The colour itself
// stays until another method writes the block.
void SimpleLight::ChangeColor(engine::Color color, float setForSeconds) {
  EnsureInitialized();
  if (_colorChangeInterval > 0) return;
  _colorChangeInterval = setForSeconds;
  mpb.SetColor("_LightColor", color);
  mpb.SetColor(kTint, color);
  Apply();
}

void SimpleLight::Update() {
  if (_colorChangeInterval > 0) _colorChangeInterval -= engine::Time::deltaTime();
}

void SimpleLight::DestroyLight() {
  // The listener captures this, so it has to be removed before the lamp is gone. Zero marks that
  // none is registered, which makes a second call harmless.
  if (IODayNight* dn = IODayNight::Of(iSystem_.get()); dn && listener_) dn->RemoveOnUpdatingGlobalLight(listener_);
  listener_ = 0;
}

void SimpleLight::OnDestroy() { DestroyLight(); }

void SimpleLight::Apply() {
  if (engine::SpriteRenderer* r = lightSpriteRenderer.get()) r->SetPropertyBlock(mpb);
}

void SimpleLight::ShowSprite(bool on) {
  if (!disableSpriteOnToggleState) return;
  if (engine::SpriteRenderer* r = lightSpriteRenderer.get()) r->SetEnabled(on);
}

void SimpleLight::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("onStateColor", onStateColor);
  f("onStateBlendValue", onStateBlendValue);
  f("disableSpriteOnToggleState", disableSpriteOnToggleState);
  f.ref("lightSpriteRenderer", lightSpriteRenderer);
  f("offStateColor", offStateColor);
  f("offStateBlendValue", offStateBlendValue);
}

}  // namespace Game::Objects
