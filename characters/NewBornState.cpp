#include "characters/NewBornState.h"

namespace Game {

void NewBornState::ApplySitPose(IOChair*) { pose.clear(); }

}  // namespace Game
