#pragma once
// The typed parents' gate for scene content: a fixed question whose typed
// answer must match `answer` exactly. Its labels and keys are child
// components (AnswerText, QuestionText, PGButton) that find the gate among
// their parents when they start. Who shows it gives the handler.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Fields;
class Text;
}  // namespace engine

namespace Game::inline Services {

class ParentalGate : public engine::Component {
  ENGINE_COMPONENT(ParentalGate)
 public:
  engine::Ref<engine::Text> answerText;
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Text> message;
  std::string answer;
  std::string question;
  std::string typed;
  std::function<void(bool)> handler;

  void SetAnswerText(engine::Text* text);
  void UpdateText();
  void SetQuestionText(engine::Text* text);
  void SetMessageText(const std::string& msg);
  // Typed characters (a key's name); ignored while a check runs.
  void ButtonPressed(const std::string& chars);
  void Exit();
  bool IsChecking() const { return checkCoroutine.IsRunning(); }

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Check();
  void Finish(bool passed);
  engine::RoutineHandle checkCoroutine;
  bool done_ = false;
};

// The gate's answer label.
class AnswerText : public engine::Component {
  ENGINE_COMPONENT(AnswerText)
 public:
  void Start() override;
};

// The gate's question label.
class QuestionText : public engine::Component {
  ENGINE_COMPONENT(QuestionText)
 public:
  void Start() override;
};

// A key of the typed gate: its object's name is what it types.
class PGButton : public engine::Component {
  ENGINE_COMPONENT(PGButton)
 public:
  void Start() override;
  void Pressed();

 private:
  engine::Ref<ParentalGate> gate_;
};

}  // namespace Game::Services