#include "app/navigation/ClearBuildingSlot.h"

#include "foundation/screens/ScreenManager.h"

namespace Game::inline App {

void ClearBuildingSlot::YesBtnClick() {
  // Taken first: clearing the screen may destroy this one.
  std::function<void()> run = action;
  ScreenManager::SetScreen(nullptr);
  if (run) run();
}

void ClearBuildingSlot::NoBtnClick() { ScreenManager::SetScreen(nullptr); }

bool ClearBuildingSlot::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "YesBtnClick") YesBtnClick();
  else if (method == "NoBtnClick") NoBtnClick();
  else return false;
  return true;
}

}  // namespace Game::App