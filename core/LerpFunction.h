#pragma once
// How an object move runs: which curve, how far the progress advances per
// step, how long to wait between steps, whether to play the landing sound,
// and whom to tell at the end. Built on the spot for each move and handed to
// IObject::MoveTo.
//
// MoveTo walks the progress from 0: at each step it places the object at
// function(start, end, clamp(progress, 0, 1)); a step that plays the landing
// sound never ends the move; otherwise progress >= 1 ends it (OnFinish runs);
// then it waits `wait` (or one frame) and adds `step`. Plan() spells out that
// walk so callers and tests agree on it.
#include <functional>
#include <optional>
#include <vector>

#include "library/Easing.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace Core {

class IObject;

class LerpFunction {
 public:
  using IObjectDelegate = std::function<void(IObject*)>;

  // Where the ease-out bounce first touches its end value (1 / 2.75): the
  // moment the object hits the ground.
  static constexpr float kGroundHitProgress = 0.36363637f;

  EasingFunction function = Easing::Linear;
  float step = 0.1f;
  std::optional<float> wait;  // seconds between steps; none: one frame
  IObjectDelegate OnFinish;
  bool playGroundHitSound = false;

  // A plain record; a non-positive or non-finite step is logged and becomes
  // 1 (the move ends on its second step) so a move can never stall.
  static LerpFunction GetLerpFunction(EasingFunction function, float step, std::optional<float> wait = std::nullopt);
  // The drop-onto-the-ground bounce: ease-out bounce, step 0.03, one frame
  // per step, landing sound on.
  static LerpFunction GetGroundHitFunction();

  // The curve at progress p (clamped to 0..1) between start and end.
  float Evaluate(float start, float end, float progress) const;
  engine::Vector3 Evaluate(engine::Vector3 start, engine::Vector3 end, float progress) const;

  // What MoveTo awaits between two steps.
  engine::WaitAwaiter Wait() const;

  // One placed position of a move.
  struct Step {
    float progress = 0;     // raw, may pass 1 on the last step
    bool landing = false;   // the landing sound plays at this step
    bool last = false;      // the move ends here
  };
  // Every step of a move with this record, in order.
  std::vector<Step> Plan() const;
  int StepCount() const { return static_cast<int>(Plan().size()); }
  // Seconds from the first placed position to the last, at the given frame
  // time when the record waits one frame per step.
  float Duration(float frameTime) const;

  // The step a move really advances by (see GetLerpFunction).
  float SafeStep() const;
};

}  // namespace Core
