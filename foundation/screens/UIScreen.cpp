/*
 * Supplies the default ending of a popup: back clears the current screen, and the outgoing screen
 * destroys its object.
 */
#include "foundation/screens/UIScreen.h"

#include "foundation/screens/ScreenManager.h"
#include "engine/core/SceneObject.h"

namespace Game::inline Foundation {

void UIScreen::OnExit(UIScreen* /*next*/) { engine::Destroy(gameObject()); }

bool UIScreen::OnBack() {
  ScreenManager::SetScreen(nullptr);
  return true;
}

}  // namespace Game::Foundation
