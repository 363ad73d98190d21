/*
 * Gathers typed characters, compares them with a fixed answer in a coroutine and reports the end
 * once to the handler. Labels and keys attach themselves in their Start, and a key passes its
 * object's name to ButtonPressed. Once enough is typed, Check runs: a right answer ends in Finish,
 * a wrong one clears the input for another try.
 */
#include "services/gates/ParentalGate.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/gates/ParentalGateAge.h"

namespace Game::inline Services {

namespace {
void SendFeedback(const char* outcome) {
  AnalyticsManager::Builder(EventName::ParentalGate).Add(ParameterName::Feedback, outcome).Send();
}
}  // namespace

void ParentalGate::SetAnswerText(engine::Text* text) {
  answerText = text;
  UpdateText();
}

void ParentalGate::UpdateText() {
  if (engine::Text* t = answerText.get()) t->SetText(typed);
}

void ParentalGate::SetQuestionText(engine::Text* text) {
  questionText = text;
  if (text) text->SetText(question);
}

void ParentalGate::SetMessageText(const std::string& msg) {
  if (engine::Text* t = message.get()) t->SetText(msg);
}

void ParentalGate::ButtonPressed(const std::string& chars) {
  // Input is dropped during a check, so `typed` cannot change in the half second before it is
  // compared.
  if (done_ || IsChecking()) return;
  typed += chars;
  UpdateText();
  // A key's name may add several characters, hence >=: for the answer "12", "1" waits, while "1"
  // then "23" gives "123", which is checked and fails.
  if (typed.size() >= answer.size()) checkCoroutine = StartCoroutine(Check());
}

engine::Routine ParentalGate::Check() {
  co_await engine::Wait::Seconds(0.5);
  engine::Text* text = answerText.get();
  if (typed == answer) {
    if (text) text->SetColor({0, 1, 0, 1});
    co_await engine::Wait::Seconds(0.5);
    Finish(true);
    co_return;
  }
  const engine::Color before = text ? text->color() : engine::Color{};
  if (text) text->SetColor({1, 0, 0, 1});
  co_await ShakeText(answerText);
  // The label is fetched again because it may have gone during the shake.
  if (engine::Text* t = answerText.get()) t->SetColor(before);
  typed.clear();
  UpdateText();
  SendFeedback("Fail");
}

void ParentalGate::Exit() { Finish(false); }

void ParentalGate::Finish(bool passed) {
  if (done_) return;
  done_ = true;
  // A pass arrives from inside Check itself, so only a cancel stops the routine.
  if (!passed) checkCoroutine.Stop();
  // The handler is emptied before it is called and done_ is already set, so a handler that calls
  // Exit changes nothing.
  auto h = std::move(handler);
  handler = nullptr;
  if (h) h(passed);
  engine::Destroy(gameObject());
  SendFeedback(passed ? "Pass" : "Canceled");
}

void ParentalGate::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f.ref("message", message);
  f("answer", answer);
  f("question", question);
}

void AnswerText::Start() {
  if (ParentalGate* gate = GetComponentInParent<ParentalGate>()) gate->SetAnswerText(GetComponent<engine::Text>());
}

void QuestionText::Start() {
  if (ParentalGate* gate = GetComponentInParent<ParentalGate>()) gate->SetQuestionText(GetComponent<engine::Text>());
}

void PGButton::Start() {
  gate_ = GetComponentInParent<ParentalGate>();
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener([this] { Pressed(); });
}

void PGButton::Pressed() {
  if (ParentalGate* gate = gate_.get()) gate->ButtonPressed(gameObject()->GetName());
}

}  // namespace Game::Services
