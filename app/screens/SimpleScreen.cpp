/*
 * Gives a screen a close button, and the exit screen a yes button that quits the application on
 * top of that.
 */
#include "app/screens/SimpleScreen.h"

#include "app/screens/ScreenManager.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Game {

void SimpleScreen::Init() {
  if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] { Close(); });
}

void SimpleScreen::Close() {
  // Another screen may have become current by now; the check keeps a late Close from clearing it.
  if (ScreenManager::Current() == this) ScreenManager::SetScreen(nullptr);
}

void SimpleScreen::SerializeFields(engine::Fields& f) {
  UIScreen::SerializeFields(f);
  f.ref("closeButton", closeButton);
}

void ExitScreen::Init() {
  // The base call is what wires the close button here too.
  SimpleScreen::Init();
  if (engine::Button* b = yesButton.get()) b->onClick.AddListener([] { engine::Application::Quit(); });
}

void ExitScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("yesButton", yesButton);
}

}  // namespace Game
