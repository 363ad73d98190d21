#pragma once
// The parents' gate: a keypad on which a grown-up types a four-digit year of
// birth. The gate passes when the age it gives lies in the adult range; the
// handler then gets true and the gate goes away. Closing it gives false. A
// wrong year shakes the answer and clears it for another try.
//
// The keys are the gate's children named "Key0" to "Key9" and "Delete"; the
// close button is `closeTransform`.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Fields;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Game::inline Services {

class ParentalGateAge : public engine::Component {
  ENGINE_COMPONENT(ParentalGateAge)
 public:
  engine::Color wrongAnswerColor{0.86f, 0.2f, 0.2f, 1.0f};
  engine::Color rightAnswerColor{0.2f, 0.7f, 0.3f, 1.0f};
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Text> subtitleText;
  engine::Ref<engine::Text> answerText;
  engine::Ref<engine::RectTransform> closeTransform;
  // Digit keys at their digit's index, the delete key last.
  std::vector<engine::Ref<engine::Transform>> buttonTransforms;
  // The adult range, in whole years, both ends included.
  int minimumAge = 18;
  int maximumAge = 100;

  // Clears the answer and takes the handler. A non-zero `delayExitPopup`
  // hides the close button for 4 s, then grows it in.
  void Init(std::function<void(bool)> handler, int delayExitPopup);
  // A key: 0 to 9, or -1 for delete.
  void ButtonPressed(int num);
  // The close button: the handler gets false.
  void Exit();

  int Input() const { return input_; }
  void SetInput(int value);
  bool IsChecking() const { return checkCoroutine.IsRunning(); }

  // The calendar year now (a test may fix it).
  static inline std::function<int()> currentYear;
  static int CurrentYear();

  void Awake() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Check();
  void Finish(bool passed);
  std::function<void(bool)> handler;
  engine::RoutineHandle checkCoroutine;
  int input_ = 0;
  bool done_ = false;
};

// Shakes a text sideways (10 units, half a radian a frame, for two full
// turns), then waits half a second; both gates use it.
engine::Routine ShakeText(engine::Ref<engine::Text> text);

}  // namespace Game::Services