/*
 * Queues alerts and opens the gate, consent and rating screens. An alert enters alerts_ through
 * showDialog, and only the front one is on screen; its answer comes from AnswerDialog or as a
 * label that Post stores and RunTappedButtons turns into an index. Both ways end in Answer, which
 * removes the alert, shows the next and then calls the handler. The mutex guards only tapped_, so
 * everything but the reporting of a tap belongs on the main thread. The gate and the consent popup
 * are prefabs placed under OverlayParent, while the host loads the rating screen.
 */
#include "services/plugin/UIManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "services/gates/ConsentDialog.h"
#include "engine/scene/Scene.h"
#include "services/gates/ParentalGateAge.h"
#include "services/plugin/DialogScreen.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/PluginResources.h"

namespace Game::inline Services {

namespace {
engine::SceneObject* Show(const std::string& prefabKey) {
  engine::Transform* parent = UIManager::OverlayParent();
  if (!parent) {
    engine::Log::Error("Dialog: no canvas to show " + prefabKey + " on");
    return nullptr;
  }
  auto prefab = engine::Assets::Load<engine::Prefab>(prefabKey);
  if (!prefab) return nullptr;
  engine::SceneObject* obj = engine::Instantiate(*prefab, parent);
  // The last sibling is drawn over the parent's other children, so a new popup covers the earlier
  // ones.
  if (obj) obj->transform()->SetAsLastSibling();
  return obj;
}
}  // namespace

engine::Transform* UIManager::OverlayParent() {
  if (PluginHost* host = PluginManager::Instance()->AppHost())
    if (engine::Transform* t = host->OverlayParent()) return t;
  engine::Canvas* canvas = PluginManager::FetchCanvas();
  return canvas ? canvas->transform() : nullptr;
}

void UIManager::showDialog(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> handler) {
  if (buttons.empty()) {
    engine::Log::Error("Alert requires at least 1 button");
    return;
  }
  std::string list;
  // dump() adds the quotes and escapes line breaks, which keeps each alert on a single log line.
  for (const std::string& b : buttons) list += (list.empty() ? "" : ", ") + nlohmann::json(b).dump();
  engine::Log::Info("Dialog: {\"title\": " + nlohmann::json(title).dump() + ", \"message\": " +
                    nlohmann::json(message).dump() + ", \"buttons\": [" + list + "]}");
  alerts_.push_back({title, message, buttons, std::move(handler)});
  // A size above 1 means an earlier alert is still open; this one waits until Answer reaches it.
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
    // Swapping empties the shared list under a short lock, and the handlers then run with the
    // mutex free. A tap posted by a handler is kept for the next call instead of deadlocking.
    labels.swap(tapped_);
  }
  for (const std::string& label : labels) {
    // An earlier label in this batch may have answered the last alert; the remaining taps are
    // dropped.
    if (alerts_.empty()) return;
    const Alert& a = alerts_.front();
    // The label's place among title, message and labels, less those two.
    std::vector<std::string> strings{a.title, a.message};
    strings.insert(strings.end(), a.buttons.begin(), a.buttons.end());
    // With the buttons Yes and No, the label No sits at place 3 and gives index 1. The title gives
    // -2, the message -1 and no match leaves -3, so one test below rejects all three.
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

bool UIManager::AnswerDialog(int buttonIndex) {
  if (alerts_.empty()) return false;
  if (buttonIndex < 0 || buttonIndex >= static_cast<int>(alerts_.front().buttons.size())) {
    engine::Log::Warning("Dialog: no button " + std::to_string(buttonIndex));
    return false;
  }
  Answer(buttonIndex);
  return true;
}

// Needs a non-empty queue and an index already checked against the front alert, since neither is
// tested here.
void UIManager::Answer(int buttonIndex) {
  // The alert is moved out and popped before its handler runs, so a handler may call showDialog:
  // if the queue is empty by then, the new alert is shown at once.
  Alert a = std::move(alerts_.front());
  alerts_.pop_front();
  engine::Log::Info("Dialog: button " + std::to_string(buttonIndex) + " " +
                    nlohmann::json(a.buttons[static_cast<size_t>(buttonIndex)]).dump());
  ShowFront();
  if (a.handler) a.handler(buttonIndex);
}

ConsentDialog* UIManager::showConsentDialog(std::function<void()> action) {
  // Asked again while one is open (the settings' "update consent"), the
  // open one takes the new action.
  ConsentDialog* dialog = OpenConsentDialog();
  if (!dialog) {
    engine::SceneObject* obj = Show(kConsentPrefab);
    dialog = obj ? obj->GetComponent<ConsentDialog>() : nullptr;
    if (!dialog) {
      engine::Log::Error("Dialog: the consent popup could not be shown");
      return nullptr;
    }
    obj->SetName("Consent PrivacyPolicy");
    consent_ = dialog;
  }
  dialog->action = std::move(action);
  engine::Log::Info("Dialog: {\"consent\": \"Consent PrivacyPolicy\"}");
  return dialog;
}

ParentalGateAge* UIManager::ShowParentalDialog(std::function<void(bool)> handler, int delayExitPopup) {
  const PluginResources* res = PluginManager::Instance()->Resources();
  const std::string key = res && !res->parentalGateAge.empty() ? res->parentalGateAge : kParentalGatePrefab;
  engine::SceneObject* obj = Show(key);
  ParentalGateAge* gate = obj ? obj->GetComponent<ParentalGateAge>() : nullptr;
  if (!gate) {
    // Nothing a grown-up could pass: the guarded action does not run.
    engine::Log::Error("Dialog: the parental gate could not be shown");
    // A prefab without the gate component would otherwise stay on the overlay.
    if (obj) engine::Destroy(obj);
    if (handler) handler(false);
    return nullptr;
  }
  gate->Init(std::move(handler), delayExitPopup);
  gates_.emplace_back(gate);
  engine::Log::Info("Dialog: {\"parentalGate\": true, \"delayExitPopup\": " + std::to_string(delayExitPopup) + "}");
  return gate;
}

engine::Component* UIManager::ShowRateUsWithFeedback(std::function<void(bool)> handler) {
  PluginHost* host = PluginManager::Instance()->AppHost();
  engine::Component* screen = host ? host->LoadScreen("RateUS") : nullptr;
  if (!screen) {
    engine::Log::Warning("Dialog: the rate-the-app screen could not be opened");
    return nullptr;
  }
  // Only a screen that implements RateUsAnswer takes the handler, and it gets it before the host
  // is given the screen.
  if (auto* answer = dynamic_cast<RateUsAnswer*>(screen)) answer->AddHandler(std::move(handler));
  host->SetScreen(screen);
  host->SetRateUsDialogPopped();
  return screen;
}

std::vector<ParentalGateAge*> UIManager::OpenParentalGates() const {
  std::vector<ParentalGateAge*> out;
  for (const auto& g : gates_)
    if (ParentalGateAge* gate = g.get(); gate && !gate->IsDestroying()) out.push_back(gate);
  return out;
}

ConsentDialog* UIManager::OpenConsentDialog() const {
  ConsentDialog* d = consent_.get();
  // A popup that is merely deactivated counts as closed, so the next request builds a new one.
  return d && !d->IsDestroying() && d->gameObject()->activeSelf() ? d : nullptr;
}

}  // namespace Game::Services
