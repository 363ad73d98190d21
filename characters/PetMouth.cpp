/*
 * Decides whether a thing dropped on a pet's mouth is eaten, and runs the meal. OnHandleInteractee
 * makes its refusals first, then lets the medicine and the wish act on the pet while the food
 * still exists, and last shrinks the food away and passes its colour to PlayEatingEffect. It
 * returns true as soon as the meal starts; the food's node goes only when the tween completes.
 */
#include "characters/PetMouth.h"

#include "foundation/sound/SoundManager.h"
#include "characters/IMedicine.h"
#include "characters/ISicknessBehaviour.h"
#include "characters/PetBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOEatable.h"

namespace Game::inline Characters {

void PetMouth::Init() { id = Core::ID::CHARACTER_MOUTH; }

bool PetMouth::OnHandleInteractee(Core::IObject* food) {
  if (auto* owner = dynamic_cast<PetBehaviour*>(pet.get()))
    if (owner->CurrentBed || owner->GetCurrentAnimState() == AnimState::Shivering) return false;
  if (!food) return false;
  auto* eatable = dynamic_cast<IOEatable*>(food);
  const bool medicine = dynamic_cast<IMedicine*>(food) != nullptr;
  // Medicine need not be an IOEatable, so past this line eatable may be null; the burst is then
  // white.
  if (!medicine && (!eatable || !eatable->CanEat(IOEatable::PetCharacter))) return false;
  // A funny medicine works on the pet through its sickness behaviour.
  if (auto* m = dynamic_cast<IMedicine*>(food); m && m->IsWeirdMedicine() && pet)
    for (engine::Component* c : pet->GetComponents<engine::Component>())
      if (auto* s = dynamic_cast<ISicknessBehaviour*>(c)) s->ApplyWeirdBehaviour(m);
  if (auto* owner = dynamic_cast<PetBehaviour*>(pet.get())) owner->GrantWish(food);
  const engine::Vector3 at = transform()->position();
  // Half a unit in front of the mouth: with the mouth at z 2 the food shrinks at z 1.5.
  food->transform()->SetPosition({at.x, at.y, at.z - 0.5f});
  // The callback runs later, so it holds a checked reference instead of the raw pointer, in case
  // the food is destroyed first.
  engine::Ref<Core::IObject> gone(food);
  engine::DOScale(food->transform(), 0.0f, kShrinkSeconds)->SetLink(food->gameObject())->OnComplete([gone] {
    if (Core::IObject* f = gone.get()) f->DestroySceneNode();
  });
  PlayEatingEffect(eatable ? eatable->EatableColor() : engine::Color::white());
  return true;
}

void PetMouth::PlayEatingEffect(engine::Color color) {
  if (auto* owner = dynamic_cast<PetBehaviour*>(pet.get())) owner->PlayAnimation("Eating_2", AnimState::None);
  Core::InteractiveSystem* room = ISystem();
  // A mouth outside a room falls back to the global sound manager.
  if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance(); audio && !eatingAudio.empty())
    audio->PlayOneShot(eatingAudio, 1.0f);
  if (!eatingEffect) return;
  if (!spawnedEffect) spawnedEffect = engine::Instantiate(*eatingEffect, transform());
  engine::SceneObject* effect = spawnedEffect.get();
  if (!effect) return;
  effect->transform()->SetLocalPosition({0, 0, 0});
  for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Set before Play so that the new burst starts in this meal's colour, since the effect is
    // reused.
    ps->startColor = color;
    ps->Play();
  }
}

void PetMouth::SerializeFields(engine::Fields& f) {
  PetPart::SerializeFields(f);
  f("eatingAudio", eatingAudio);
  f.asset("eatingEffect", eatingEffect);
}

}  // namespace Game::Characters
