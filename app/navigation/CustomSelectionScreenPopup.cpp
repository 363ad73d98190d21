/*
 * Moves a popup's scale between 0 and 1 with one coroutine, ScalePopup, shared by an opener and a
 * closer. Each component lends the coroutine pointers to its own timer and popping flag, so an
 * earlier run has to be stopped before a new one starts on the same fields. Init puts the popup at
 * scale 0, and after that the coroutine does the scaling.
 */
#include "app/navigation/CustomSelectionScreenPopup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline App {

namespace {
void SetScale(engine::Ref<engine::SceneObject>& o, float s) {
  if (engine::SceneObject* p = o.get()) p->transform()->SetLocalScale({s, s, s});
}

// Blends the popup's scale toward `target` each frame while `popping`, and
// snaps to it at `snapAt` of the duration. `hideAtEnd` hides `self` after.
engine::Routine ScalePopup(engine::Ref<engine::SceneObject> popUp, float* timer, bool* popping, float duration, float target,
                           float snapAt, engine::Ref<engine::SceneObject> hideAtEnd) {
  // The flag ends the loop in two cases: the snap point is reached, or the popup object is gone.
  while (*popping) {
    *timer += engine::Time::deltaTime();
    engine::Log::Info("pop" + std::to_string(*timer));
    // A zero or negative duration gives t = 1, which snaps on the first pass.
    const float t = std::clamp(duration > 0 ? *timer / duration : 1.0f, 0.0f, 1.0f);
    if (engine::SceneObject* p = popUp.get()) {
      const engine::Vector3 s = p->transform()->localScale();
      const engine::Vector3 goal{target, target, target};
      // The blend starts from the current scale, not the initial one, so the steps compound: at
      // scale 0.4 with target 1 and t = 0.25, the next scale is 0.55.
      p->transform()->SetLocalScale(s + (goal - s) * t);
      // With a duration of 2, opening snaps at 1.1 s and closing at 0.5 s.
      if (t >= snapAt) {
        *popping = false;
        p->transform()->SetLocalScale(goal);
        *timer = 0;
      }
    } else {
      *popping = false;
    }
    co_await engine::Wait::NextFrame();
  }
  co_await engine::Wait::NextFrame();
  if (engine::SceneObject* o = hideAtEnd.get()) o->SetActive(false);
}
}  // namespace

void CustomSelectionScreenPopup::Init() {
  TapOnlyObject::Init();
  if (engine::SceneObject* bg = popUpBg.get()) bg->SetActive(false);
  SetScale(popUp, 0);
}

bool CustomSelectionScreenPopup::OnTap(engine::Vector2 /*worldPos*/, int /*pointerId*/) {
  if (engine::SceneObject* bg = popUpBg.get()) bg->SetActive(true);
  popupTimer = 0;
  // Two live runs would both advance popupTimer and finish early.
  StopCoroutine(coroutine);
  isPopping = true;
  coroutine = StartCoroutine(ScalePopup(popUp, &popupTimer, &isPopping, popupDuration, 1, kSnapAt, nullptr));
  if (engine::SceneObject* p = popUp.get()) p->SetActive(true);
  return true;
}

void CustomSelectionScreenPopup::SerializeFields(engine::Fields& f) {
  TapOnlyObject::SerializeFields(f);
  f.ref("popUp", popUp);
  f.ref("popUpBg", popUpBg);
  f("popupDuration", popupDuration);
}

void CustomSelectionScreenPopupClose::Init() {
  TapOnlyObject::Init();
  SetScale(popUp, 0);
}

Core::IObject* CustomSelectionScreenPopupClose::OnPointerDown(engine::Vector2 /*worldPoint*/, int /*pointerId*/) {
  popupTimer = 0;
  StopCoroutine(coroutine);
  isPopping = true;
  if (engine::SceneObject* p = popUp.get()) p->SetActive(true);
  // Passing its own object makes the closer hide itself, two frame waits after the snap.
  coroutine = StartCoroutine(ScalePopup(popUp, &popupTimer, &isPopping, popupDuration, 0, kSnapAt, gameObject()));
  return nullptr;
}

void CustomSelectionScreenPopupClose::SerializeFields(engine::Fields& f) {
  TapOnlyObject::SerializeFields(f);
  f.ref("popUp", popUp);
  f("popupDuration", popupDuration);
}

}  // namespace Game::App
