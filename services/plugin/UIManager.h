#pragma once
// The services' dialogs: native alerts, the rate-the-app prompt, the
// parents' gate and the first-run consent popup.
//
// Native alerts need the device's dialog plug-in, which this platform does
// not have: each alert is written to the log as one line, e.g.
//
//   Dialog: {"title": "Pelk", "message": "Do you want to exit?", "buttons": ["Yes", "No"]}
//
// and stays open until answered through AnswerDialog. The gate and the
// consent popup are the game's own screens, drawn over everything on the
// shell's persistent canvas.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Game {

class ConsentDialog;
class ParentalGateAge;

class UIManager {
 public:
  static constexpr const char* kParentalGatePrefab = "prefabs/services/ParentalGateAge.json";
  static constexpr const char* kConsentPrefab = "prefabs/services/ConsentPrivacyPolicy.json";

  // `handler` gets the index of the tapped button. No buttons: logs
  // "Alert requires at least 1 button" and shows nothing.
  void showDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> handler);
  // The terms-and-privacy popup; `action` (may be empty) runs on acceptance.
  ConsentDialog* showConsentDialog(std::function<void()> action);
  // The parents' gate; `handler(true)` only once a grown-up has passed it,
  // false when it is closed (or cannot be shown).
  ParentalGateAge* ShowParentalDialog(std::function<void(bool)> handler, int delayExitPopup = 0);
  // Opens the "RateUS" popup screen with `handler` for its answer and
  // records that the prompt was shown in this run. Null when it cannot open.
  engine::Component* ShowRateUsWithFeedback(std::function<void(bool)> handler);

  // Answers the oldest open alert. False when none is open or the index is
  // not one of its buttons (the alert then stays open).
  bool AnswerDialog(int buttonIndex);
  int openDialogCount() const { return static_cast<int>(alerts_.size()); }

  // The gates and consent popups on screen now.
  std::vector<ParentalGateAge*> OpenParentalGates() const;
  ConsentDialog* OpenConsentDialog() const;

  // Where the services' own screens go: the shell's overlay, else the first
  // canvas of the loaded scenes.
  static engine::Transform* OverlayParent();

 private:
  struct Alert {
    std::vector<std::string> buttons;
    std::function<void(int)> handler;
  };
  std::deque<Alert> alerts_;
  std::vector<engine::Ref<ParentalGateAge>> gates_;
  engine::Ref<ConsentDialog> consent_;
};

}  // namespace Game
