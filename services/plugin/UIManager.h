#pragma once
// Native dialogs, the parental gate and the first-run consent popup. There is
// no native plug-in on this platform yet: each dialog is written to the log as
// one line, e.g.
//
//   Dialog: {"title": "Pelk", "message": "Do you want to exit?", "buttons": ["Yes", "No"]}
//
// and stays open until answered through the Answer calls (a test, a script,
// or the real dialog once it exists).
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Game {

class UIManager {
 public:
  // `handler` gets the index of the tapped button. No buttons: logs
  // "Alert requires at least 1 button" and shows nothing.
  void showDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> handler);
  // The terms-and-privacy popup; `action` (may be empty) runs on acceptance.
  void showConsentDialog(std::function<void()> action);
  // The adult gate; `handler(true)` only once an adult has passed it.
  void ShowParentalDialog(std::function<void(bool)> handler, int delayExitPopup = 0);

  // Answers the oldest open alert. False when none is open or the index is
  // not one of its buttons (the alert then stays open).
  bool AnswerDialog(int buttonIndex);
  // Passes or closes the oldest open parental gate.
  bool AnswerParentalGate(bool passed);
  // Accepts the open consent popup: stores the consent, then runs its action.
  bool AcceptConsent();

  int openDialogCount() const { return static_cast<int>(alerts_.size()); }
  int openParentalGateCount() const { return static_cast<int>(gates_.size()); }
  bool isConsentDialogOpen() const { return consentOpen_; }

 private:
  struct Alert {
    std::vector<std::string> buttons;
    std::function<void(int)> handler;
  };
  std::deque<Alert> alerts_;
  std::deque<std::function<void(bool)>> gates_;
  std::function<void()> consentAction_;
  bool consentOpen_ = false;
};

}  // namespace Game
