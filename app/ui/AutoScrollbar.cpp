/*
 * Drives a scroll view from a routine started in Start: it waits for scene loading to end, then
 * runs between the ends by calling ScrollTo with pauses between. Without a scroll view no routine
 * starts and Finished stays false.
 */
#include "app/ui/AutoScrollbar.h"

#include <algorithm>
#include <cmath>

#include "foundation/SceneBuilder.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollRect.h"

namespace Game::inline App {

void AutoScrollbar::Start() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (!scrollRect) return;
  scrollRect->SetVerticalNormalizedPosition(1);
  StartCoroutine(Begin());
}

engine::Routine AutoScrollbar::Begin() {
  co_await engine::Wait::Until([] { return !SceneBuilder::IsSceneLoading(); });
  co_await engine::Wait::Seconds(2);
  if (!scrollInfinite) {
    co_await ScrollTo(0);
    co_await engine::Wait::Seconds(waitTimeAtBottom);
    co_await ScrollTo(1);
    finished_ = true;
    co_return;
  }
  // The first run follows the stored direction. Starting upwards from the top covers no distance,
  // so it ends at once and the loop goes straight to the top pause.
  co_await ScrollTo(isScrollingDown ? 0.0f : 1.0f);
  while (true) {
    if (isScrollingDown) {
      co_await engine::Wait::Seconds(waitTimeAtBottom);
      isScrollingDown = false;
      co_await ScrollTo(1);
    } else {
      co_await engine::Wait::Seconds(waitTimeAtTop);
      isScrollingDown = true;
      co_await ScrollTo(0);
    }
  }
}

engine::Routine AutoScrollbar::ScrollTo(float target) {
  engine::ScrollRect* view = scrollRect.get();
  // A speed of zero or less would make the duration below meaningless, so the view stays where it
  // is.
  if (!view || scrollSpeed <= 0) co_return;
  const float start = view->verticalNormalizedPosition();
  float elapsed = 0;
  // Time is distance over speed: a full run from 1 to 0 at 0.1 takes 10 seconds. The start is
  // fixed on entry, and the view is fetched again each frame because it may go away between
  // frames.
  while (elapsed < std::fabs(start - target) / scrollSpeed) {
    if (engine::ScrollRect* v = scrollRect.get())
      v->SetVerticalNormalizedPosition(start + (target - start) * std::clamp(elapsed * scrollSpeed, 0.0f, 1.0f));
    elapsed += engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
  // The last frame usually stops a little short, so the end is set exactly.
  if (engine::ScrollRect* v = scrollRect.get()) v->SetVerticalNormalizedPosition(target);
}

void AutoScrollbar::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("scrollRect", scrollRect);
  f("scrollSpeed", scrollSpeed);
  f("waitTimeAtTop", waitTimeAtTop);
  f("waitTimeAtBottom", waitTimeAtBottom);
  f("scrollInfinite", scrollInfinite);
  f("isScrollingDown", isScrollingDown);
}

}  // namespace Game::App
