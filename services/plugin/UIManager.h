#pragma once
// The services' dialogs: native alerts, the rate-the-app prompt, the
// parents' gate and the first-run consent popup.
//
// Native alerts need the device's dialog plug-in, which this platform does
// not have: each alert is shown as an in-game modal card (DialogScreen) and
// written to the log as one line, e.g.
//
//   Dialog: {"title": "Pelk", "message": "Do you want to exit?", "buttons": ["Yes", "No"]}
//
// It stays open until one of its buttons is tapped (or AnswerDialog answers
// it). A tap reaches the handler on the main thread, whichever thread
// reported it. The gate and the
// consent popup are the game's own screens, drawn over everything on the
// shell's persistent canvas.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Game::inline Services {

class ConsentDialog;
class DialogScreen;
class ParentalGateAge;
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
  // The callback the shown alert reports to.
  DialogCallback& Callback() { return callback_; }
  // Main thread: hands the taps reported since the last call to the shown
  // alert's handler. A label that is not one of its buttons (or names the
  // title or the message) is ignored.
  void RunTappedButtons();

  // The gates and consent popups on screen now.
  std::vector<ParentalGateAge*> OpenParentalGates() const;
  ConsentDialog* OpenConsentDialog() const;

  // Where the services' own screens go: the shell's overlay, else the first
  // canvas of the loaded scenes.
  static engine::Transform* OverlayParent();

 private:
  friend class DialogCallback;
  struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(int)> handler;
  };
  void Post(const std::string& label);
  // Shows the oldest open alert on screen, or takes the screen away.
  void ShowFront();
  void Answer(int buttonIndex);
  std::deque<Alert> alerts_;
  DialogCallback callback_{*this};
  std::mutex tappedMutex_;
  std::vector<std::string> tapped_;
  engine::Ref<DialogScreen> screen_;
  std::vector<engine::Ref<ParentalGateAge>> gates_;
  engine::Ref<ConsentDialog> consent_;
};

}  // namespace Game::Services