/*
 * Accepts food that a toy character can eat, moves it to the mouth and shrinks it, destroying it
 * when the tween ends, while a sound and tinted particles play. Food and puff both take their
 * place from MouthPoint, so they line up.
 */
#include "hospital/IECommonMouth.h"

#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/sound/SoundManager.h"
#include "objects/IOEatable.h"

namespace Game::inline Hospital {

void IECommonMouth::Init() { id = Core::ID::COMMON_MOUTH; }

engine::Vector3 IECommonMouth::MouthPoint() const {
  const engine::Vector3 p = transform()->position();
  // The offset is added in world axes, untouched by the mouth's rotation or scale. A mouth at z 2
  // puts the food at z 1.5.
  return {p.x + petMouthPos.x, p.y + petMouthPos.y, p.z - kFoodDepth};
}

bool IECommonMouth::OnHandleInteractee(Core::IObject* interactee) {
  auto* food = dynamic_cast<IOEatable*>(interactee);
  if (!food || !food->CanEat(IOEatable::ToyCharacter)) return false;
  food->transform()->SetPosition(MouthPoint());
  // Nothing else takes hold of food being eaten.
  food->ToggleAllColliders(false);
  // The tween's callback checks this Ref, as the food may be gone before the shrink ends.
  engine::Ref<IOEatable> eaten(food);
  engine::DOScale(food->transform(), 0.0f, kShrinkSeconds)->OnComplete([eaten] {
    if (IOEatable* f = eaten.get()) f->DestroySceneNode();
  });
  if (!eatingAudio.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(eatingAudio, 1.0f);
  PlayEatingEffect(food->EatableColor());
  return true;
}

void IECommonMouth::PlayEatingEffect(engine::Color color) {
  if (!eatingEffect) return;
  Core::InteractiveSystem* room = ISystem();
  engine::SceneObject* puff = engine::Instantiate(*eatingEffect, room ? room->transform() : nullptr);
  if (!puff) return;
  puff->transform()->SetPosition(MouthPoint());
  for (engine::ParticleSystem* ps : puff->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // The colour is set before Play so that the first particles already carry it.
    ps->startColor = color;
    ps->Play();
  }
  engine::Destroy(puff, 2.0f);
}

void IECommonMouth::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("eatingAudio", eatingAudio);
  f.asset("eatingEffect", eatingEffect);
  f("petMouthPos", petMouthPos);
}

}  // namespace Game::Hospital
