#include "services/plugin/UIManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "services/gates/ConsentDialog.h"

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
  alerts_.push_back({buttons, std::move(handler)});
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
  Alert a = std::move(alerts_.front());
  alerts_.pop_front();
  engine::Log::Info("Dialog: button " + std::to_string(buttonIndex) + " " + nlohmann::json(a.buttons[buttonIndex]).dump());
  if (a.handler) a.handler(buttonIndex);
  return true;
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
