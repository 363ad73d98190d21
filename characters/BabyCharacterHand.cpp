#include "characters/BabyCharacterHand.h"

#include "characters/BabyCharacter.h"
#include "characters/BabyCharacterState.h"
#include "characters/NewBornCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/platform/Log.h"
#include "objects/IOBabyMilkBottle.h"

namespace Game::inline Characters {

BabyCharacter* BabyCharacterHand::Toddler() const { return dynamic_cast<BabyCharacter*>(Character()); }

bool BabyCharacterHand::OnHandleInteractee(Core::IObject* interactee) {
  BabyCharacter* toddler = Toddler();
  if (!interactee || !toddler || interactee == toddler) return false;
  const char* why = nullptr;
  if (dynamic_cast<BabyCharacter*>(interactee) || dynamic_cast<NewBornCharacter*>(interactee))
    why = "a toddler carries no babies";
  else if (ThoughtBehaviour* t = toddler->thought.get(); t && t->IsThoughtPresent())
    why = "the toddler is thinking";
  else
    why = RefusalFor(interactee);
  if (why) {
    engine::Log::Info(GetName() + " does not take " + interactee->GetName() + ": " + why);
    return false;
  }
  const bool milk = dynamic_cast<IOBabyMilkBottle*>(interactee) != nullptr;
  if (milk && !isLeftHand) {
    CharacterHand* left = OtherHand();
    return left && left->OnHandleInteractee(interactee);
  }
  toddler->StopRandomAnimation();
  TakeObject(interactee);
  if (milk) toddler->PlayAnimation(kDrinkMilkAnim);
  return true;
}

void BabyCharacterHand::OnChildRemoved(Core::IEntity* leaving) {
  Core::IObject* held = child.get();
  if (!held || leaving != held) return;
  held->SetLocalScaleLerped(VECTORONE);
  held->SetLocalRotationLerped(engine::Quaternion::identity());
  child = nullptr;
  if (BabyCharacter* toddler = Toddler()) {
    toddler->PlayAnimation(BabyCharacterState::kSitAnim);
    toddler->PlayRandomAnimation();
  }
}

}  // namespace Game::Characters