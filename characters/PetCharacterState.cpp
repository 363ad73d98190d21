#include "characters/PetCharacterState.h"

namespace Game {

void PetCharacterState::ApplySitPose(IOChair*) { Show(kSitAnim); }

}  // namespace Game
