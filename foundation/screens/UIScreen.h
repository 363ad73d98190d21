#pragma once
// Base of every popup screen. Screens are made from templates under the
// persistent canvas (ScreenManager::LoadScreen) and shown one at a time
// (ScreenManager::SetScreen); the current one is ticked each frame and gets
// the back key first.
#include "engine/core/Component.h"

namespace Game::inline Foundation {

class UIScreen : public engine::Component {
 public:
  // Once, right after the screen is made.
  virtual void Init() = 0;
  // Each frame while it is the current screen.
  virtual void UIUpdate() = 0;
  // It becomes current, replacing `previous` (may be null).
  virtual void OnEnter(UIScreen* previous) = 0;
  // It stops being current; by default the screen goes away.
  virtual void OnExit(UIScreen* next);
  // The back key while it is current; by default it closes itself. True
  // when the key was used.
  virtual bool OnBack();
};

}  // namespace Game::Foundation