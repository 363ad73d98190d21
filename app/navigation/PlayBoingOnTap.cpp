/*
 * Plays one grow, hold and shrink cycle on scaleTransform for each accepted tap. OnTap starts
 * Bounce and keeps its handle in coroutine, which also serves as the busy flag that turns further
 * taps away.
 */
#include "app/navigation/PlayBoingOnTap.h"

#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline App {

bool PlayBoingOnTap::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (coroutine.IsRunning()) return false;
  coroutine = StartCoroutine(Bounce());
  return true;
}

engine::Routine PlayBoingOnTap::Bounce() {
  if (engine::Transform* t = scaleTransform.get()) {
    // Named awaiters: GCC 12 mishandles awaiters holding captures when they
    // are temporaries of the co_await expression.
    auto in = engine::DOScale(t, 1.0f, 0.5f)->SetEase(engine::Ease::OutBounce);
    auto grown = in->WaitForCompletion();
    co_await grown;
    co_await engine::Wait::Seconds(0.85);
    auto out = engine::DOScale(t, 0.0f, 0.5f)->SetEase(engine::Ease::InBack);
    auto shrunk = out->WaitForCompletion();
    co_await shrunk;
  }
  // Clearing the handle ends the busy state. A full cycle takes 0.5 + 0.85 + 0.5 = 1.85 seconds.
  coroutine = engine::RoutineHandle();
}

void PlayBoingOnTap::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("scaleTransform", scaleTransform);
}

}  // namespace Game::App
