#pragma once
// Native dialogs, the parental gate and the first-run consent popup. There is
// no native plug-in on this platform: an alert is shown as an in-game modal
// card (DialogScreen) and written to the log as one line, e.g.
//
//   Dialog: {"title": "Pelk", "message": "Do you want to exit?", "buttons": ["Yes", "No"]}
//
// It stays open until a button of it is tapped (or a test or script answers
// it through the Answer calls). A tap reaches its handler on the main thread,
// whichever thread reported it.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Game {

class DialogScreen;
class UIManager;

// Receives the tapped button of the shown alert by its label, as the
// device's alert reports it; safe to call from any thread.
class DialogCallback {
 public:
  explicit DialogCallback(UIManager& owner) : owner_(owner) {}
  void onButtonTapped(const std::string& btn);

 private:
  UIManager& owner_;
};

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

  // The callback the shown alert reports to.
  DialogCallback& Callback() { return callback_; }
  // Main thread: hands the taps reported since the last call to the shown
  // alert's handler. A label that is not one of its buttons (or names the
  // title or the message) is ignored.
  void RunTappedButtons();
  int openParentalGateCount() const { return static_cast<int>(gates_.size()); }
  bool isConsentDialogOpen() const { return consentOpen_; }

 private:
  struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(int)> handler;
  };
  friend class DialogCallback;
  void Post(const std::string& label);
  // Shows the oldest open alert on screen, or takes the screen away.
  void ShowFront();
  void Answer(int buttonIndex);
  std::deque<Alert> alerts_;
  DialogCallback callback_{*this};
  std::mutex tappedMutex_;
  std::vector<std::string> tapped_;
  engine::Ref<DialogScreen> screen_;
  std::deque<std::function<void(bool)>> gates_;
  std::function<void()> consentAction_;
  bool consentOpen_ = false;
};

}  // namespace Game
