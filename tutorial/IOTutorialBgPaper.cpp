/*
 * Raises the wall or floor signal when currentBg matches the paper's own type, and does so before
 * the base class handles the release.
 */
#include "tutorial/IOTutorialBgPaper.h"

#include "creators/scene/IESkinnedBG.h"

namespace Game::inline Tutorial {

void IOTutorialBgPaper::OnReleased() {
  if (IESkinnedBG* bg = currentBg.get()) {
    const bool wall = bg->BackGroundType() == IESkinnedBG::BgType::Wall;
    if (wall && bgPaperType == BgPaperType::WallPaper) OnHandledByWallCallback.Invoke(this);
    // Every background type other than Wall counts as floor here.
    if (!wall && bgPaperType == BgPaperType::FloorPaper) OnHandledByFloorCallback.Invoke(this);
  }
  IOCustomBgPaper::OnReleased();
}

}  // namespace Game::Tutorial
