/*
 * Sends the two buttons and the back key through Answer, which stores the result if told to, calls
 * the opener's handler and then closes. Its two flags separate the cases: Allow passes both, Deny
 * sets only store, and back sets neither.
 */
#include "foundation/screens/PermissionScreen.h"

#include "foundation/screens/ScreenManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::inline Foundation {

void PermissionScreen::Init() {
  SimpleScreen::Init();
  if (engine::Text* t = messageText.get())
    t->SetText("Allow " + engine::Application::productName() + " to access photos on your device?");
  // Above everything else on the canvas.
  transform()->SetAsLastSibling();
  OnClick(allowButton.get(), [this] { Allow(); });
  OnClick(denyButton.get(), [this] { Deny(); });
}

// Holds one handler at a time; a later call replaces the earlier one.
void PermissionScreen::SetPermissionCallback(std::function<void(bool)> callback) {
  _permissionGranted = std::move(callback);
}

void PermissionScreen::Allow() { Answer(true, true); }

void PermissionScreen::Deny() { Answer(false, true); }

bool PermissionScreen::OnBack() {
  Answer(false, false);
  return true;
}

void PermissionScreen::Answer(bool granted, bool store) {
  if (store) {
    // Stored as 1 or 0 before the handler runs, so a handler that reads the preference already
    // finds the new answer.
    engine::PlayerPrefs::SetInt(kMediaPermission, granted ? 1 : 0);
    engine::PlayerPrefs::Save();
  }
  // A copy: the handler may replace itself. Close acts only while this is
  // still the current screen.
  auto callback = _permissionGranted;
  // With no handler set, the answer is still stored and the screen still closes.
  if (callback) callback(granted);
  Close();
}

void PermissionScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("messageText", messageText);
  f.ref("allowButton", allowButton);
  f.ref("denyButton", denyButton);
}

}  // namespace Game::Foundation
