#pragma once
// Keeps a scene node out of sight (scale 0) until a tap object is opened,
// then grows it along an easing curve; closing the tap object stops the
// growth where it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game::inline Objects { class IOSimpleTap; }
namespace Game::inline Props {


class ScaleObjectActionOnTap : public engine::Component {
  ENGINE_COMPONENT(ScaleObjectActionOnTap)
 public:
  // --- authored ---
  // An easing name ("OutBack", "InOutQuad"...); unknown names run linear.
  std::string easingFunction = "Linear";
  engine::Ref<IOSimpleTap> tappableObject;
  // Grows to unit size; false: shrinks to nothing.
  bool scaleUp = true;
  // Progress per second.
  float scaleSpeed = 1.0f;

  // --- state ---
  engine::RoutineHandle scaleRoutine;

  void Start() override;
  void OnDestroy() override;
  // Odd states (an open door) start the scaling; others stop it.
  void ScaleOjbectOnTap(int currentState);
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Scale();
  int listener_ = 0;
};

}  // namespace Game::Props