#include "characters/BabyCharacterState.h"

#include "objects/IOChair.h"

namespace Game {

void BabyCharacterState::ApplySitPose(IOChair* chair) { Show(chair && chair->isBathtub ? kBathAnim : kSitAnim); }

}  // namespace Game
