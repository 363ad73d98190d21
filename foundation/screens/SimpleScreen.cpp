/*
 * Gives popups their shared click wiring and a guarded close; ExitScreen adds a yes button that
 * quits the app. Derived screens call the base Init to get the close button working.
 */
#include "foundation/screens/SimpleScreen.h"

#include "foundation/screens/ScreenManager.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Game::inline Foundation {

void SimpleScreen::Init() {
  OnClick(closeButton.get(), [this] { Close(); });
}

void SimpleScreen::OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void SimpleScreen::Close() {
  // A screen that was loaded but never made current must not close the one that is showing.
  if (ScreenManager::Current() == this) ScreenManager::SetScreen(nullptr);
}

void SimpleScreen::SerializeFields(engine::Fields& f) {
  UIScreen::SerializeFields(f);
  f.ref("closeButton", closeButton);
}

void ExitScreen::Init() {
  SimpleScreen::Init();
  OnClick(yesButton.get(), [] { engine::Application::Quit(); });
}

void ExitScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("yesButton", yesButton);
}

}  // namespace Game::Foundation
