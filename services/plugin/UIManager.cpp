#include "services/plugin/UIManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "services/gates/ConsentDialog.h"
#include "services/plugin/DialogScreen.h"

namespace Game {

void UIManager::showDialog(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> handler) {
  if (buttons.empty()) {
    engine::Log::Error("Alert requires at least 1 button");
    return;
  }
  std::string list;
  for (const std::string& b : buttons) list += (list.empty() ? "" : ", ") + nlohmann::json(b).dump();
  engine::Log::Info("Dialog: {\"title\": " + nlohmann::json(title).dump() + ", \"message\": " +
                    nlohmann::json(message).dump() + ", \"buttons\": [" + list + "]}");
  alerts_.push_back({title, message, buttons, std::move(handler)});
  if (alerts_.size() == 1) ShowFront();
}

void DialogCallback::onButtonTapped(const std::string& btn) {
  engine::Log::Info("Button tapped: " + btn);
  owner_.Post(btn);
}

void UIManager::Post(const std::string& label) {
  std::lock_guard<std::mutex> lock(tappedMutex_);
  tapped_.push_back(label);
}

void UIManager::RunTappedButtons() {
  std::vector<std::string> labels;
  {
    std::lock_guard<std::mutex> lock(tappedMutex_);
    labels.swap(tapped_);
  }
  for (const std::string& label : labels) {
    if (alerts_.empty()) return;
    const Alert& a = alerts_.front();
    // The label's place among title, message and labels, less those two.
    std::vector<std::string> strings{a.title, a.message};
    strings.insert(strings.end(), a.buttons.begin(), a.buttons.end());
    int index = -3;
    for (size_t i = 0; i < strings.size(); ++i)
      if (strings[i] == label) {
        index = static_cast<int>(i) - 2;
        break;
      }
    if (index < 0) {
      engine::Log::Warning("Dialog: \"" + label + "\" is none of its buttons; ignored");
      continue;
    }
    Answer(index);
  }
}

void UIManager::ShowFront() {
  DialogScreen* screen = screen_.get();
  if (alerts_.empty()) {
    if (screen) screen->gameObject()->SetActive(false);
    return;
  }
  if (!screen) {
    // Without a running scene (a test of the services alone) the alert only waits.
    if (!engine::SceneManager::GetActiveScene()) return;
    engine::SceneObject* o = engine::SceneObject::CreateUI(DialogScreen::kObjectName, nullptr);
    o->DontDestroyOnLoad();
    screen = o->AddComponent<DialogScreen>();
    screen->manager = this;
    screen_ = screen;
  }
  const Alert& a = alerts_.front();
  std::vector<std::string> strings{a.title, a.message};
  strings.insert(strings.end(), a.buttons.begin(), a.buttons.end());
  screen->gameObject()->SetActive(true);
  screen->Show(strings);
}

void UIManager::showConsentDialog(std::function<void()> action) {
  engine::Log::Info("Dialog: {\"consent\": \"Consent PrivacyPolicy\"}");
  // Showing it again (the settings' "update consent") replaces the action.
  consentAction_ = std::move(action);
  consentOpen_ = true;
}

void UIManager::ShowParentalDialog(std::function<void(bool)> handler, int delayExitPopup) {
  engine::Log::Info("Dialog: {\"parentalGate\": true, \"delayExitPopup\": " + std::to_string(delayExitPopup) + "}");
  gates_.push_back(std::move(handler));
}

bool UIManager::AnswerDialog(int buttonIndex) {
  if (alerts_.empty()) return false;
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(alerts_.front().buttons.size())) {
    engine::Log::Warning("Dialog: no button " + std::to_string(buttonIndex));
    return false;
  }
  Answer(buttonIndex);
  return true;
}

void UIManager::Answer(int buttonIndex) {
  Alert a = std::move(alerts_.front());
  alerts_.pop_front();
  engine::Log::Info("Dialog: button " + std::to_string(buttonIndex) + " " +
                    nlohmann::json(a.buttons[static_cast<size_t>(buttonIndex)]).dump());
  ShowFront();
  if (a.handler) a.handler(buttonIndex);
}

bool UIManager::AnswerParentalGate(bool passed) {
  if (gates_.empty()) return false;
  auto handler = std::move(gates_.front());
  gates_.pop_front();
  engine::Log::Info(std::string("Dialog: parental gate ") + (passed ? "passed" : "closed"));
  if (handler) handler(passed);
  return true;
}

bool UIManager::AcceptConsent() {
  if (!consentOpen_) return false;
  consentOpen_ = false;
  auto action = std::move(consentAction_);
  consentAction_ = nullptr;
  ConsentDialog::AcceptedTermsAndConditions();
  if (action) action();
  return true;
}

}  // namespace Game
