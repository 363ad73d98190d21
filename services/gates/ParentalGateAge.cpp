/*
 * Turns key presses into a year, works out an age from it and reports pass or cancel once through
 * the handler. Awake binds the keys and the close button, and Init then supplies the handler.
 * ButtonPressed builds the number digit by digit and starts Check at four digits; Check either
 * ends in Finish or shakes the label and resets the input. While checkCoroutine runs or done_ is
 * set, keys still animate but no longer change the input.
 */
#include "services/gates/ParentalGateAge.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Services {

namespace {
constexpr float kPi = 3.14159265358979f;

// Depth-first search below `root`, which is not itself tested; a child is compared before its own
// descendants, and null means no match.
engine::Transform* FindByName(engine::Transform* root, const std::string& name) {
  for (engine::Transform* c : root->children()) {
    if (c->gameObject()->GetName() == name) return c;
    if (engine::Transform* t = FindByName(c, name)) return t;
  }
  return nullptr;
}

void SendFeedback(const char* outcome) {
  AnalyticsManager::Builder(EventName::ParentalGate).Add(ParameterName::Feedback, outcome).Send();
}
}  // namespace

int ParentalGateAge::CurrentYear() {
  if (currentYear) return currentYear();
  // The system clock counts in UTC, so the year changes at midnight UTC, not at local midnight.
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

// The Ref is taken by value so that it lives in the coroutine across its waits; it is tested after
// each one before `rt` is used again.
engine::Routine ShakeText(engine::Ref<engine::Text> text) {
  engine::RectTransform* rt = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
  if (rt) {
    const engine::Vector2 start = rt->anchoredPosition();
    // t runs from 0 to 12.5, which makes 26 frames; at t = 1.5 the text stands about 9.97 units to
    // the right.
    for (float t = 0; t <= 4 * kPi; t += 0.5f) {
      if (!text) co_return;
      rt->SetAnchoredPosition({start.x + 10.0f * std::sin(t), start.y});
      co_await engine::Wait::NextFrame();
    }
    // The last step, t = 12.5, leaves the text about 0.66 units to the left, so the exact start is
    // put back.
    if (text) rt->SetAnchoredPosition(start);
  }
  co_await engine::Wait::Seconds(0.5);
}

void ParentalGateAge::Awake() {
  // The keys are found by name, so the layout is free to change.
  if (buttonTransforms.empty()) {
    for (int d = 0; d <= 10; ++d) {
      const std::string name = d < 10 ? "Key" + std::to_string(d) : "Delete";
      // A key that is not found still takes its slot as null, which keeps the other digits at
      // their own index.
      buttonTransforms.emplace_back(FindByName(transform(), name));
    }
  }
  for (size_t i = 0; i < buttonTransforms.size(); ++i) {
    engine::Transform* t = buttonTransforms[i].get();
    engine::Button* b = t ? t->GetComponent<engine::Button>() : nullptr;
    // With eleven entries, index 3 sends 3 and index 10 sends -1.
    const int num = i + 1 == buttonTransforms.size() ? -1 : static_cast<int>(i);
    if (b) b->onClick.AddListener([this, num] { ButtonPressed(num); });
  }
  if (engine::RectTransform* close = closeTransform.get())
    if (auto* b = close->GetComponent<engine::Button>()) b->onClick.AddListener([this] { Exit(); });
}

void ParentalGateAge::Init(std::function<void(bool)> h, int delayExitPopup) {
  SetInput(0);
  handler = std::move(h);
  engine::RectTransform* close = closeTransform.get();
  if (delayExitPopup != 0 && close) {
    const engine::Vector2 full{150, 150};
    close->gameObject()->SetActive(false);
    close->SetSizeDelta({0, 0});
    // The tween's callbacks hold a Ref and test it, since the button may be gone before the tween
    // ends.
    engine::Ref<engine::RectTransform> ref(close);
    auto grow = engine::DOFloat([ref] { return ref ? ref->sizeDelta().x : 0.0f; },
                                [ref](float v) { if (ref) ref->SetSizeDelta({v, v}); }, full.x, 0.4f);
    grow->SetDelay(4.0f)->OnStart([ref] {
      if (ref) ref->gameObject()->SetActive(true);
    });
    // The target is what lets Finish complete this tween through closeTransform.
    grow->SetTarget(close);
  }
}

void ParentalGateAge::SetInput(int value) {
  input_ = value;
  // Zero stands for "nothing typed", so it shows as blank and a leading 0 key has no visible
  // effect.
  if (engine::Text* t = answerText.get()) t->SetText(value == 0 ? "" : std::to_string(value));
}

void ParentalGateAge::ButtonPressed(int num) {
  const size_t index = num < 0 ? buttonTransforms.size() - 1 : static_cast<size_t>(num);
  if (index < buttonTransforms.size())
    if (engine::Transform* key = buttonTransforms[index].get()) {
      // Ending the key's running punch first lets the next one start from its resting scale, even
      // on quick presses.
      engine::Tweens::Complete(key);
      engine::DOPunchScale(key, {0.15f, -0.17f, 0}, 1.0f, 4, 1.0f)->SetTarget(key);
    }
  if (done_ || IsChecking() || input_ >= 1000) return;
  if (num < 0) {
    // Integer division drops the last digit: 198 becomes 19, and 0 stays 0.
    SetInput(input_ / 10);
    return;
  }
  if (num > 9) return;
  SetInput(input_ * 10 + num);
  // The fourth digit starts the check: 198 and then 5 gives 1985, whereas 198 alone waits.
  if (input_ >= 1000) checkCoroutine = StartCoroutine(Check());
}

engine::Routine ParentalGateAge::Check() {
  co_await engine::Wait::Seconds(0.5);
  // Only years are compared, not birthdays. In 2025 with the default range, 2007 gives 18 and
  // passes, 2008 gives 17 and fails, and 9999 gives a negative age and fails.
  const int age = CurrentYear() - input_;
  engine::Text* text = answerText.get();
  if (age >= minimumAge && age <= maximumAge) {
    if (text) text->SetColor(rightAnswerColor);
    co_await engine::Wait::Seconds(0.5);
    Finish(true);
    co_return;
  }
  const engine::Color before = text ? text->color() : engine::Color{};
  if (text) text->SetColor(wrongAnswerColor);
  co_await ShakeText(answerText);
  if (engine::Text* t = answerText.get()) t->SetColor(before);
  SetInput(0);
  SendFeedback("Fail");
}

void ParentalGateAge::Exit() { Finish(false); }

void ParentalGateAge::Finish(bool passed) {
  if (done_) return;
  done_ = true;
  // On a pass this call comes from within Check, so the routine is stopped only on a cancel.
  if (!passed) checkCoroutine.Stop();
  auto h = std::move(handler);
  handler = nullptr;
  if (h) h(passed);
  // The close button's tween is ended before the object it works on is destroyed.
  if (engine::RectTransform* close = closeTransform.get()) engine::Tweens::Complete(close);
  engine::Destroy(gameObject());
  SendFeedback(passed ? "Pass" : "Canceled");
}

void ParentalGateAge::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f("wrongAnswerColor", wrongAnswerColor);
  f("rightAnswerColor", rightAnswerColor);
  f.ref("questionText", questionText);
  f.ref("subtitleText", subtitleText);
  f.ref("answerText", answerText);
  f.ref("closeTransform", closeTransform);
  // A list filled here makes Awake skip its search by name, so it must keep the delete key last.
  f.refs("buttonTransforms", buttonTransforms);
  f("minimumAge", minimumAge);
  f("maximumAge", maximumAge);
}

}  // namespace Game::Services
