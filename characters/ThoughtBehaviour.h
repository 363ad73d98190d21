#pragma once
// The thought bubble over a character: an ailment or a wish. Only what the
// room and the furniture use is here: showing and hiding the bubble, and
// checking a finished treatment against the current thought.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace Game {

class ThoughtBehaviour : public engine::Component {
  ENGINE_COMPONENT(ThoughtBehaviour)
 public:
  enum class Thought : int { None = 0, Thirsty = 10 };

  // The bubble object and its animator (either may be missing).
  engine::Ref<engine::SceneObject> bubble;
  engine::Ref<engine::Animator> bubbleAnimator;
  Thought currentThought = Thought::None;
  bool isDoctor = false;
  // Incremented each time a thought is completed (the next one comes later).
  int completedThoughts = 0;

  bool HasThought() const { return currentThought != Thought::None; }
  bool IsShowing() const;
  // Shows the bubble again when there is a thought and this is no doctor.
  void OnThoughtEnable();
  void OnThoughtDisable();
  // Completes the current thought when it is `thought`.
  void CheckThought(Thought thought);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
