/*
 * Fills and empties a syringe whose level lives only in the filler's property block, as
 * "_ClipThreshold". Init sets the first level, and each OnHover call then moves it by kRate times
 * the frame time, up over a bottle and down over a character. Every change goes through
 * SetFillerPropertyBlock, which clamps it and redraws the filler. After a release, an empty
 * syringe may shrink away.
 */
#include "hospital/SyringeHoverAction.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/CareHoverActions.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOHover.h"
#include "hospital/IOSyringeBottle.h"

namespace Game::inline Hospital {

void SyringeHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  // The sprite's texture is taken before the first SetFillerPropertyBlock call, which passes it on
  // as "_MainTex".
  if (engine::SpriteRenderer* r = fillerRenderer.get(); r && r->sprite()) fillerTexture = r->sprite()->texture();
  SetFillerPropertyBlock(fillAtStart ? 1.0f : 0.0f, liquidColor);
  if (!hoverObject) return;
  engine::Ref<SyringeHoverAction> self(this);
  hoverObject->OnAfterEntityReleased.AddListener([self](Core::IEntity*) {
    SyringeHoverAction* s = self.get();
    IOHover* tool = s ? s->hoverEntity.get() : nullptr;
    if (!tool || !s->IsCarrierEmpty() || !s->destroyOnEmpty) return;
    // The tween finishes after this listener has returned, so it holds a reference to the object
    // and destroys it only if it still exists.
    engine::Ref<engine::SceneObject> o(tool->gameObject());
    engine::DOScale(tool->transform(), 0.0f, kShrinkSeconds)->OnComplete([o] {
      if (engine::SceneObject* x = o.get()) engine::Destroy(x);
    });
  });
}

// The clamp lets callers overshoot: emptying from 0.01 by 0.015 stores 0, which IsCarrierEmpty
// then sees. The level is stored even when there is no renderer to show it.
void SyringeHoverAction::SetFillerPropertyBlock(float level, engine::Color color) {
  fillerPropertyBlock.SetFloat("_ClipThreshold", engine::Mathf::Clamp01(level));
  fillerPropertyBlock.SetColor("_Tint", color);
  if (fillerTexture) fillerPropertyBlock.SetTexture("_MainTex", fillerTexture);
  if (engine::SpriteRenderer* r = fillerRenderer.get()) {
    r->SetColor(color);
    r->SetPropertyBlock(fillerPropertyBlock);
  }
}

// Compares the squared distance over all four channels, alpha included. One 8-bit step in a single
// channel, about 0.004, already gives 0.000015 and counts as another colour.
bool SyringeHoverAction::SameColour(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool SyringeHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  if (dynamic_cast<CharacterBehaviour*>(interactor)) {
    engine::Log::Info("FillerEmptyHoverAction.OnEnter");
    return true;
  }
  if (auto* bottle = dynamic_cast<IOSyringeBottle*>(interactor)) {
    // Tests the level the next step would reach, as Fill does. At 0.59 with a frame of 0.02 s it
    // is 0.605, above 0.6, so the colours must already match.
    const float next = Level() + kRate * engine::Time::deltaTime();
    return next <= kAnyColourLevel || SameColour(bottle->liquidColor, liquidColor);
  }
  return false;
}

bool SyringeHoverAction::Fill(IOSyringeBottle* bottle) {
  float next = Level() + kRate * engine::Time::deltaTime();
  if (next < 0) next = 0;
  else if (next > kAnyColourLevel) {
    next = std::min(next, 1.0f);
    // Past 60 % another colour would show as a mix: refused.
    if (!SameColour(bottle->liquidColor, liquidColor)) return false;
  }
  // Reached only when the bottle is accepted; a refusal above leaves both level and colour as they
  // were.
  liquidColor = bottle->liquidColor;
  SetFillerPropertyBlock(next, liquidColor);
  return true;
}

bool SyringeHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  if (auto* c = dynamic_cast<CharacterBehaviour*>(interactor)) {
    // The call that drains the last liquid only lowers the level; the cure comes with the next
    // call that finds it at 0. A full syringe takes about 1.33 s to drain at 0.75 per second.
    if (IsCarrierEmpty()) {
      if (auto* sick = c->GetComponent<CharacterWeirdBehaviour>()) sick->CureSickness(Medicine::TransparentSkin);
      if (ThoughtBehaviour* t = c->thought.get()) {
        t->CheckThought(Thought::IntestineSyringe);
        t->CheckThought(Thought::StomachSyringe);
      }
    } else {
      SetFillerPropertyBlock(Level() - kRate * engine::Time::deltaTime(), liquidColor);
    }
    return true;
  }
  if (auto* bottle = dynamic_cast<IOSyringeBottle*>(interactor)) return Fill(bottle);
  return false;
}

void SyringeHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("fillerRenderer", fillerRenderer);
  f("liquidColor", liquidColor);
  f("fillAtStart", fillAtStart);
  f("destroyOnEmpty", destroyOnEmpty);
}

}  // namespace Game::Hospital
