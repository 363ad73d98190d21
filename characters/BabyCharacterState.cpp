/*
 * Turns the toddler's state into an animation and its record. The base class chooses the pose and
 * calls the hooks here; only "CharacterHand" is handled apart, in ApplyPose, ToJSON and FromJSON.
 */
#include "characters/BabyCharacterState.h"

#include "characters/PaletteObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game::inline Characters {

// The names follow the order of BabyIdleAnimation, and kIdleCount must match both: a new idle
// needs all three changed.
const char* BabyCharacterState::Name(BabyIdleAnimation a) {
  static const char* const n[] = {"Angry", "LickingObjects", "Idle", "Happy", "Laughing", "Sneezing", "Crying",
                                  "TryingToStand"};
  return n[static_cast<int>(a)];
}

void BabyCharacterState::ApplyPose() {
  if (currentState != CHARACTERHAND) return CharacterState::ApplyPose();
  ShapeTouchCollider(touchCollider.get());
  Show(kCarriedAnim);
}

void BabyCharacterState::ApplyStandPose() {
  ShapeTouchCollider(touchCollider.get());
  Show(kStandAnim);
}

void BabyCharacterState::ApplySitPose(IOChair* chair) {
  // A toddler stands up in a bathtub.
  if (chair && chair->isBathtub) return Show(kStandAnim);
  CrossFade(kSitAnim, kSitCrossFade);
}

// An upright bed comes before the side the head lies on; without a bed the left pose is used.
void BabyCharacterState::ApplySleepPose(IEBed* bed) {
  if (bed && bed->isVertical) Show(kVerticalSleepTrigger);
  else Show(bed && bed->rightOriented ? kOrientationRight : kOrientationLeft);
}

void BabyCharacterState::OnReset() { Show(kSitAnim); }

void BabyCharacterState::PlayRandomIdleAnimation() {
  if (currentState != SIT) return;
  // The draw has to stay within 0 to 7, the indexes of the eight names; 2, for example, gives
  // "Idle".
  CrossFade(Name(static_cast<BabyIdleAnimation>(engine::Random::Range(0, kIdleCount))), kIdleCrossFade);
}

nlohmann::json BabyCharacterState::ToJSON() {
  nlohmann::json node = CharacterState::ToJSON();
  if (currentState == CHARACTERHAND) node["character"] = CarrierGuid(owner.get());
  return node;
}

// A carried toddler skips the base restore, which would seat or settle it, and waits for its
// carrier instead.
void BabyCharacterState::FromJSON(const nlohmann::json& node) {
  PaletteObject* o = owner.get();
  const bool carried = o && node.is_object() && node.value("name", std::string()) == CHARACTERHAND;
  if (!carried) return CharacterState::FromJSON(node);
  if (engine::Animator* a = o->animator.get()) a->SetFloat("offset", engine::Random::Range(0.0f, 1.0f));
  auto it = node.find("character");
  o->RestoreToCarrierLater(it != node.end() && it->is_string() ? it->get<std::string>() : std::string());
}

}  // namespace Game::Characters
