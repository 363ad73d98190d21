/*
 * Sorts what is dropped on a mouth and makes eaten things disappear. OnHandleInteractee tests the
 * kinds in a fixed order and sends food and medicine through Eat to Swallow, which starts the
 * shrink and plays the effect; teeth take their own path with tweens and a shine. Thoughts are
 * checked along the way through InvokeThought. The flag playEatingSound carries the choice between
 * loud and quiet from the drop to PlayEatingEffect, so it has to be set before Eat is called.
 */
#include "characters/CharacterMouth.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/IMedicine.h"
#include "characters/ISicknessBehaviour.h"
#include "characters/ITooth.h"
#include "characters/ThoughtBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOEatable.h"
#include "characters/wearables/wear/MaskWear.h"

namespace Game::inline Characters {

namespace {
void PlaySound(Core::InteractiveSystem* room, const std::string& sound) {
  // The shared manager is used only when there is no room; a room without audio stays silent.
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(sound, 1.0f);
}

// Plays every particle system of a freshly made effect and lets it go once
// the longest has run out.
void PlayAndRelease(engine::SceneObject* effect) {
  float longest = 0;
  for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->Play();
    // A duration of 1 and a startLifetime of 0.5 count as 1.5 s, enough for the last particle to
    // fade. A looping system has no end to wait for and adds 0.
    longest = std::max(longest, ps->loop ? 0.0f : ps->duration + ps->startLifetime);
  }
  if (longest > 0) engine::Destroy(effect, longest);
}
}  // namespace

void CharacterMouth::Init() { id = Core::ID::CHARACTER_MOUTH; }

engine::Animator* CharacterMouth::OwnerAnimator() const {
  PaletteObject* owner = Character();
  if (!owner) return nullptr;
  return owner->animator ? owner->animator.get() : owner->GetComponent<engine::Animator>();
}

engine::Transform* CharacterMouth::EffectParent() {
  return eatingEffectParent ? eatingEffectParent.get() : transform();
}

engine::Vector3 CharacterMouth::EatingPosition(bool withEatingPoint) const {
  engine::Vector3 at = transform()->position();
  if (withEatingPoint) at = at + eatingPoint;
  at.z -= kInFrontOfFace;
  return at;
}

void CharacterMouth::LogRefusal(Core::IObject* interactee, const char* why) const {
  std::string name = interactee ? interactee->GetName() : std::string("nothing");
  if (name.size() > kMaxLoggedName) name = name.substr(0, kMaxLoggedName) + "...";
  engine::Log::Info("Mouth refused " + name + ": " + why);
}

// The order of the tests matters. Masks and medicines come before the bed check and so are
// accepted in bed, while teeth and plain food come after it and are refused there.
bool CharacterMouth::OnHandleInteractee(Core::IObject* interactee) {
  PaletteObject* owner = Character();
  if (!interactee || !owner) return false;
  if (owner->InPalette()) {
    LogRefusal(interactee, "the character is in the palette");
    return false;
  }
  auto* adult = dynamic_cast<CharacterBehaviour*>(owner);
  if (dynamic_cast<MaskWear*>(interactee)) {
    // Taken whatever the mask slot then makes of it.
    if (adult) adult->ApplyMaskWear(interactee);
    return true;
  }
  auto* food = dynamic_cast<IOEatable*>(interactee);
  // Must come before the plain food test, since such a medicine is an IOEatable too and would
  // otherwise be treated as a meal. An IMedicine that is not eatable falls through to the tests
  // below.
  if (auto* medicine = dynamic_cast<IMedicine*>(interactee); medicine && food) {
    // Medicines are taken even in bed.
    if (adult) {
      if (medicine->IsWeirdMedicine()) {
        if (adult->weirdBehaviour) adult->weirdBehaviour->ApplyWeirdBehaviour(medicine);
      } else {
        InvokeThought(medicine->CuredThought());
      }
    }
    // Set before Eat, because the effect plays within that same call.
    playEatingSound = false;
    Eat(food);
    return true;
  }
  if (adult && adult->CurrentBed) {
    LogRefusal(interactee, "the character is in bed");
    return false;
  }
  if (dynamic_cast<ITooth*>(interactee)) {
    EatTeeth(interactee);
    return true;
  }
  if (food) {
    // Set again for each meal, as an earlier medicine may have left it false.
    playEatingSound = true;
    InvokeThought(Thought::Hungry);
    Eat(food);
    return true;
  }
  return false;
}

void CharacterMouth::OpenMouth(Core::IObject* /*eatable*/) {
  engine::Log::Info("Opening mouth");
  if (engine::Animator* a = OwnerAnimator(); a && kOpenMouthLayer < a->layerCount()) {
    // The layer's weight is raised along with the state, because a state on a layer of weight 0
    // would not show.
    a->SetLayerWeight(kOpenMouthLayer, 1);
    a->Play(kOpenMouthState, kOpenMouthLayer);
  }
  PlaySound(ISystem(), openMouthAudio);
}

void CharacterMouth::CloseMouth(Core::IObject* /*eatable*/) {
  engine::Log::Info("Closing mouth");
  if (engine::Animator* a = OwnerAnimator(); a && kOpenMouthLayer < a->layerCount())
    a->SetLayerWeight(kOpenMouthLayer, 0);
}

void CharacterMouth::OfferDrink(Core::IObject* /*drink*/) { InvokeThought(Thought::Thirsty); }

void CharacterMouth::InvokeThought(Thought thought) {
  auto* adult = dynamic_cast<CharacterBehaviour*>(Character());
  // An owner that is not a CharacterBehaviour, or has no thought, is passed over silently, so
  // callers need not check.
  if (ThoughtBehaviour* t = adult ? adult->thought.get() : nullptr) t->CheckThought(thought);
}

void CharacterMouth::Eat(IOEatable* eatable) { Swallow(eatable, EatingPosition(true)); }

void CharacterMouth::Swallow(IOEatable* eatable, engine::Vector3 at) {
  if (!eatable) return;
  eatable->SetPosition(at);
  // Going down: no finger takes it back out.
  eatable->SetIsStatic(true);
  // The shrink runs on the food, so it finishes even if the character
  // leaves the room meanwhile.
  eatable->StartCoroutine(ShrinkAndDestroy(engine::Ref<IOEatable>(eatable)));
  PlayEatingEffect(eatable->EatableColor());
}

engine::Routine CharacterMouth::ShrinkAndDestroy(engine::Ref<IOEatable> food) {
  if (!food) co_return;
  const engine::Vector3 from = food->LocalScale();
  float alpha = 0;
  while (food) {
    alpha = std::clamp(alpha + engine::Time::deltaTime() * kShrinkRate, 0.0f, 1.0f);
    // Scales from the size at the start, not the current one, so the shrink is even. At 60 frames
    // a second alpha grows by 1/12 a frame and reaches 1 after about twelve; food that began at
    // scale 2 is at 1 halfway.
    food->SetLocalScale(from + (engine::Vector3{0, 0, 0} - from) * alpha);
    if (alpha >= 1) {
      food->DestroySceneNode();
      co_return;
    }
    // The food may be destroyed elsewhere during the wait, so the loop tests the reference again
    // before touching it.
    co_await engine::Wait::NextFrame();
  }
}

void CharacterMouth::EatTeeth(Core::IObject* tooth) {
  if (!tooth) return;
  tooth->SetIsStatic(true);
  engine::DOMove(tooth->transform(), transform()->position() + eatingPoint, kToothMoveSeconds);
  engine::Ref<Core::IObject> gone(tooth);
  // Both tweens start together, but removal hangs on the longer one: the tooth arrives after 0.1 s
  // and is destroyed after 1 s. The callback holds a reference and checks it, as the tooth may be
  // gone by then.
  engine::DOScale(tooth->transform(), 0.0f, kToothShrinkSeconds)->OnComplete([gone] {
    if (gone) gone->DestroySceneNode();
  });
  if (shineEffect) {
    engine::SceneObject* shine = engine::Instantiate(*shineEffect, EffectParent());
    shine->transform()->SetLocalPosition({0, 0, 0});
    PlayAndRelease(shine);
  }
}

void CharacterMouth::PlayEatingEffect(engine::Color color) {
  if (playEatingSound) {
    const int n = static_cast<int>(eatingAudio.size());
    // An empty list has no index to draw, so the default sound stands in for it.
    PlaySound(ISystem(), n == 0 ? std::string(kDefaultEatingSound) : eatingAudio[engine::Random::Range(0, n)]);
  }
  if (!eatingEffect) return;
  engine::SceneObject* effect = engine::Instantiate(*eatingEffect, EffectParent());
  effect->transform()->SetLocalPosition({0, 0, 0});
  // The colour is set before PlayAndRelease starts the systems, so the first particles already
  // have it.
  for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->startColor = color;
  PlayAndRelease(effect);
}

void CharacterMouth::SerializeFields(engine::Fields& f) {
  CharacterPart::SerializeFields(f);
  f("eatingAudio", eatingAudio);
  f("openMouthAudio", openMouthAudio);
  f.asset("eatingEffect", eatingEffect);
  f.asset("shineEffect", shineEffect);
  f("eatingPoint", eatingPoint);
  f.ref("eatingEffectParent", eatingEffectParent);
  f.ref("characterMouth", characterMouth);
  f.asset("openMouth", openMouth);
  f.asset("normalCharacterMouth", normalCharacterMouth);
  // The loaded value lasts only until the first food or medicine is dropped, since
  // OnHandleInteractee then overwrites it.
  f("playEatingSound", playEatingSound);
}

}  // namespace Game::Characters
