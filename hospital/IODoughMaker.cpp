/*
 * Mixes ingredients held over a bowl into a dough. Hovering tools reach SetIngredients, which
 * records flour, water and oil and grows the flour and water pictures in coroutines; leaving
 * reaches StopMixing. The beater starts StartMixing, which counts time and ends in MakeDough.
 * _isMixed then shuts out further ingredients until OnChildRemoved sees the dough leave and resets
 * the bowl. Flour, water and oil have to be in before the beater arrives; an egg is optional.
 */
#include "hospital/IODoughMaker.h"

#include <algorithm>
#include <cmath>

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IOEatable.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"

namespace Game::inline Hospital {

using Core::ID;

namespace {
void ScaleTo(engine::SpriteRenderer* r, engine::Vector3 s) {
  if (r) r->transform()->SetLocalScale(s);
}
}  // namespace

void IODoughMaker::Init() {
  id = ID::DOUGHMAKER;
  _mixedAmount = 0;
  ScaleTo(flourSpriteRenderer.get(), {0, 0, 0});
  ScaleTo(waterSpriteRenderer.get(), {0, 0, 0});
}

bool IODoughMaker::OnHandleInteractee(Core::IObject* interactee) {
  // While an egg or a dough is in the bowl, or the mix is done, objects are turned away before the
  // base class is asked.
  if (!interactee || _isMixed || _dough.get() || _egg.get()) return false;
  auto* egg = dynamic_cast<IOEatable*>(interactee);
  if (!egg || egg->MergeId != ID::MergeID::EGG) return IEntity::OnHandleInteractee(interactee);
  egg->SetParent(this, nullptr);
  egg->MoveTo(eggPosition, std::nullopt, true);
  egg->ChangeSpriteOnStacked();
  _egg = egg;
  return true;
}

void IODoughMaker::OnChildRemoved(Core::IEntity* child) {
  if (!child) return;
  if (child == static_cast<Core::IEntity*>(_egg.get())) {
    // An egg taken back out is no longer in the bowl.
    _egg = nullptr;
    return;
  }
  if (child != static_cast<Core::IEntity*>(_dough.get())) return;
  // Time and flags go back together, so the next dough needs its three ingredients and the full
  // mixing time again.
  _mixedAmount = 0;
  _isOil = _isWater = _isFlour = _isMixed = false;
  _dough = nullptr;
  if (engine::SceneObject* hint = thoughtBubble.get()) hint->SetActive(false);
}

bool IODoughMaker::OnHoverEnterInteractee(Core::IObject* interactee) {
  SetIngredients(interactee);
  return true;
}

void IODoughMaker::OnHoverInteracteeExit(Core::IObject* interactee) { StopMixing(interactee); }

void IODoughMaker::SetIngredients(Core::IEntity* tool) {
  if (!tool || _isMixed) return;
  switch (tool->MergeId) {
    case ID::MergeID::BEATER:
      // Stays set until the beater leaves, even when StartMixing gives up for want of an
      // ingredient, so the beater has to be taken away and brought back once the missing one is
      // in.
      if (!mixingStarted_) {
        mixingStarted_ = true;
        _doughMixingCoroutine = StartCoroutine(StartMixing());
      }
      break;
    case ID::MergeID::FLOUR:
      // Set on entry, so the shortest pour counts; the running check keeps a second coroutine from
      // scaling the same picture.
      _isFlour = true;
      if (!_flourCoroutine.IsRunning()) _flourCoroutine = StartCoroutine(ScaleObject(flourSpriteRenderer));
      break;
    case ID::MergeID::WATERJUG:
      _isWater = true;
      if (!_waterCoroutine.IsRunning()) _waterCoroutine = StartCoroutine(ScaleObject(waterSpriteRenderer));
      break;
    case ID::MergeID::OIL: _isOil = true; break;
    default: break;
  }
}

void IODoughMaker::StopMixing(Core::IEntity* tool) {
  if (!tool) return;
  switch (tool->MergeId) {
    // Stopping leaves _isWater set and the picture at the size it reached; the next pour grows on
    // from there.
    case ID::MergeID::WATERJUG: _waterCoroutine.Stop(); _waterCoroutine = {}; break;
    case ID::MergeID::FLOUR: _flourCoroutine.Stop(); _flourCoroutine = {}; break;
    case ID::MergeID::BEATER:
      _doughMixingCoroutine.Stop();
      _doughMixingCoroutine = {};
      mixingStarted_ = false;
      break;
    default: break;
  }
}

engine::Routine IODoughMaker::ScaleObject(engine::Ref<engine::SpriteRenderer> renderer) {
  engine::SpriteRenderer* r = renderer.get();
  if (!r) co_return;
  const engine::Vector3 from = r->transform()->localScale();
  const engine::Vector3 to{1, 1, 1};
  float progress = 0;
  while (progress < 1) {
    co_await engine::Wait::NextFrame();
    // The renderer may be destroyed while the coroutine waits, so the reference is looked up again
    // after each frame.
    r = renderer.get();
    if (!r) co_return;
    // A progress of 0.25 gives a k of about 0.15, and 0.5 gives 0.5; the clamp keeps a long frame
    // from overshooting full size.
    progress = std::clamp(progress + engine::Time::deltaTime() * kGrowRate, 0.0f, 1.0f);
    // Sine ease in and out.
    const float k = -(std::cos(3.14159265f * progress) - 1) / 2;
    r->transform()->SetLocalScale(from + (to - from) * k);
  }
}

engine::Routine IODoughMaker::StartMixing() {
  if (!_isOil || !_isWater || !_isFlour) co_return;
  // A pour still growing would otherwise write over the zero scale that MakeDough sets.
  _flourCoroutine.Stop();
  _waterCoroutine.Stop();
  if (engine::Animator* a = animator.get()) a->Play("anim1");
  // _mixedAmount outlives this coroutine: if the beater leaves halfway, the next start needs only
  // the other half.
  while (_mixedAmount < kMixSeconds) {
    co_await engine::Wait::NextFrame();
    _mixedAmount += engine::Time::deltaTime();
  }
  MakeDough();
}

void IODoughMaker::MakeDough() {
  if (engine::ParticleSystem* poof = poofEffect.get()) poof->Play();
  ScaleTo(flourSpriteRenderer.get(), {0, 0, 0});
  ScaleTo(waterSpriteRenderer.get(), {0, 0, 0});
  if (Core::IObject* egg = _egg.get()) {
    // Cleared first, so that a removal reported during the destruction matches neither egg nor
    // dough in OnChildRemoved.
    _egg = nullptr;
    egg->DestroySceneNode();
  }
  if (Core::InteractiveSystem* room = ISystem(); room && !doughPrefab.empty())
    if (Core::IObject* dough = room->GenerateIObject({{"guid", doughPrefab}})) {
      dough->SetParent(this, nullptr);
      dough->transform()->SetLocalPosition(doughSpawnPosition);
      _dough = dough;
    }
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  _doughMixingCoroutine = {};
  mixingStarted_ = false;
  _isMixed = true;
  AnalyticsManager::Builder(EventName::PizzaFeature).Add(ParameterName::Category_01, "Dough").Send();
  StartCoroutine(ThoughtBubbleLater());
}

engine::Routine IODoughMaker::ThoughtBubbleLater() {
  co_await engine::Wait::Seconds(kHintDelay);
  ShowThoughtBubble();
}

void IODoughMaker::ShowThoughtBubble() {
  engine::SceneObject* hint = thoughtBubble.get();
  // The stored 1 makes this a one-time hint; without a hint object nothing is stored, so it can
  // still appear later.
  if (!hint || engine::PlayerPrefs::GetInt(kHintShownKey, 0) == 1) return;
  hint->SetActive(true);
  engine::PlayerPrefs::SetInt(kHintShownKey, 1);
}

void IODoughMaker::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.ref("flourSpriteRenderer", flourSpriteRenderer);
  f.ref("waterSpriteRenderer", waterSpriteRenderer);
  f.ref("animator", animator);
  f.ref("poofEffect", poofEffect);
  f("doughPrefab", doughPrefab);
  f("doughSpawnPosition", doughSpawnPosition);
  f("eggPosition", eggPosition);
  f.ref("thoughtBubble", thoughtBubble);
}

}  // namespace Game::Hospital
