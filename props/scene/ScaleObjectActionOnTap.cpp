/*
 * Ties a node's scale to the state of a tap object. Start zeroes the scale and subscribes, each
 * tap replaces the running coroutine or just stops it, and OnDestroy unsubscribes through the id
 * kept in listener_.
 */
#include "props/scene/ScaleObjectActionOnTap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "objects/IOSimpleTap.h"

namespace Game::inline Props {

void ScaleObjectActionOnTap::Start() {
  transform()->SetLocalScale(engine::Vector3::zero());
  IOSimpleTap* tap = tappableObject.get();
  if (!tap || listener_) return;
  // The callback holds a Ref instead of a raw this, so a tap arriving after this component is gone
  // does nothing.
  engine::Ref<ScaleObjectActionOnTap> self(this);
  listener_ = tap->AddOnTapped([self](int state) {
    if (ScaleObjectActionOnTap* me = self.get()) me->ScaleOjbectOnTap(state);
  });
}

void ScaleObjectActionOnTap::OnDestroy() {
  if (IOSimpleTap* tap = tappableObject.get(); tap && listener_) tap->RemoveOnTapped(listener_);
  listener_ = 0;
}

void ScaleObjectActionOnTap::ScaleOjbectOnTap(int currentState) {
  scaleRoutine.Stop();
  scaleRoutine = {};
  if (currentState % 2 != 0) scaleRoutine = StartCoroutine(Scale());
}

engine::Routine ScaleObjectActionOnTap::Scale() {
  const engine::Ease ease = engine::EaseFromName(easingFunction);
  // Starting from the current scale lets an interrupted growth carry on: stopped at 0.4, the next
  // run covers the remaining 0.6.
  const engine::Vector3 start = transform()->localScale();
  const engine::Vector3 end = scaleUp ? engine::Vector3::one() : engine::Vector3::zero();
  float d = 0;
  while (d <= 1) {
    d += engine::Time::deltaTime() * scaleSpeed;
    // The inner clamp makes the last pass, where d exceeds 1, land on the curve's end; the outer
    // one flattens curves such as OutBack that overshoot 1.
    const float k = std::clamp(engine::Evaluate(ease, std::clamp(d, 0.0f, 1.0f)), 0.0f, 1.0f);
    transform()->SetLocalScale(start + (end - start) * k);
    co_await engine::Wait::NextFrame();
  }
}

void ScaleObjectActionOnTap::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("easingFunction", easingFunction);
  f.ref("tappableObject", tappableObject);
  f("scaleUp", scaleUp);
  f("scaleSpeed", scaleSpeed);
}

}  // namespace Game::Props
