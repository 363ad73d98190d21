/*
 * Decides what a toddler's hand takes and ties the held object to the toddler's animation. Taking
 * something stops the idles and, for milk, starts drinking; losing it sits the toddler down and
 * lets the idles start again.
 */
#include "characters/BabyCharacterHand.h"

#include "characters/BabyCharacter.h"
#include "characters/BabyCharacterState.h"
#include "characters/NewBornCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/platform/Log.h"
#include "objects/IOBabyMilkBottle.h"

namespace Game::inline Characters {

BabyCharacter* BabyCharacterHand::Toddler() const { return dynamic_cast<BabyCharacter*>(Character()); }

// The first reason found refuses the item: babies first, then a thought the item does not answer,
// then the hand's own RefusalFor.
bool BabyCharacterHand::OnHandleInteractee(Core::IObject* interactee) {
  BabyCharacter* toddler = Toddler();
  if (!interactee || !toddler || interactee == toddler) return false;
  const char* why = nullptr;
  const bool milk = dynamic_cast<IOBabyMilkBottle*>(interactee) != nullptr;
  ThoughtBehaviour* thinking = toddler->thought.get();
  // A toddler who asks for milk takes the bottle it asked for.
  const bool askedFor = milk && thinking && thinking->CurrentThought() == Thought::MilkBottle;
  if (dynamic_cast<BabyCharacter*>(interactee) || dynamic_cast<NewBornCharacter*>(interactee))
    why = "a toddler carries no babies";
  else if (thinking && thinking->IsThoughtPresent() && !askedFor)
    why = "the toddler is thinking";
  else
    why = RefusalFor(interactee);
  if (why) {
    engine::Log::Info(GetName() + " does not take " + interactee->GetName() + ": " + why);
    return false;
  }
  // Milk that passed the right hand's checks goes through the left hand's as well. The call nests
  // once only, since the left hand skips this branch.
  if (milk && !isLeftHand) {
    CharacterHand* left = OtherHand();
    return left && left->OnHandleInteractee(interactee);
  }
  toddler->StopRandomAnimation();
  TakeObject(interactee);
  if (milk) toddler->PlayAnimation(kDrinkMilkAnim);
  if (askedFor) thinking->CheckThought(Thought::MilkBottle);
  return true;
}

void BabyCharacterHand::OnChildRemoved(Core::IEntity* leaving) {
  Core::IObject* held = child.get();
  if (!held || leaving != held) return;
  held->SetLocalScaleLerped(VECTORONE);
  held->SetLocalRotationLerped(engine::Quaternion::identity());
  // Cleared before PlayRandomAnimation, whose IsHandEmpty would otherwise still see the object and
  // start no idles.
  child = nullptr;
  if (BabyCharacter* toddler = Toddler()) {
    toddler->PlayAnimation(BabyCharacterState::kSitAnim);
    toddler->PlayRandomAnimation();
  }
}

}  // namespace Game::Characters
