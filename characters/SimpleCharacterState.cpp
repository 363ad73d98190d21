/*
 * Maps the stand, sleep and sit poses to animator states.
 */
#include "characters/SimpleCharacterState.h"

#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game::inline Characters {

void SimpleCharacterState::ApplyStandPose() { Show(kStandAnim); }

// Without a bed the pet or child lies to the left; an upright bed overrides rightOriented.
void SimpleCharacterState::ApplySleepPose(IEBed* bed) {
  if (!bed) Show(kSleepLeftAnim);
  else if (bed->isVertical) Show(kSleepUprightAnim);
  else Show(bed->rightOriented ? kSleepRightAnim : kSleepLeftAnim);
}

void SimpleCharacterState::ApplySitPose(IOChair* chair) { Show(chair && chair->isPool ? kPoolAnim : kSitAnim); }

}  // namespace Game::Characters
