#include "characters/SimpleCharacterState.h"

#include "characters/PaletteObject.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game {

void SimpleCharacterState::ApplyStandPose() { Show(kStandAnim); }

void SimpleCharacterState::ApplySleepPose(IEBed* bed) {
  PaletteObject* o = owner.get();
  if (!o) return;
  if (!bed) {
    Show(kSleepLeftAnim);
    return;
  }
  const float s = bed->verticalScale;
  o->SetLocalScale({s, s, 1});
  if (bed->isVertical) Show(kSleepUprightAnim);
  else Show(bed->rightOriented ? kSleepRightAnim : kSleepLeftAnim);
}

void SimpleCharacterState::ApplySitPose(IOChair* chair) { Show(chair && chair->isPool ? kPoolAnim : kSitAnim); }

}  // namespace Game
