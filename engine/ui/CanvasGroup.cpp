/*
 * Answers what the groups above an object add up to, by walking from it through its parents on
 * every query. Alphas multiply, while the two flags hold only if every group visited has them on.
 * Nothing is cached, so a changed group counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
// Visits the groups that apply to `o`, nearest first, until one ignores its
// parents. `fn` returns false to stop early.
template <class F>
void ForEachGroup(const SceneObject* o, F&& fn) {
  for (const SceneObject* p = o; p; p = p->ParentObject()) {
    bool stop = false;
    for (CanvasGroup* g : p->GetComponents<CanvasGroup>()) {
      if (!ExecuteEvents::Listening(g)) continue;
      if (!fn(g)) return;
      // The flag is acted on only after the inner loop, so other groups on the same object still
      // apply.
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const SceneObject* o) {
  float a = 1.0f;
  ForEachGroup(o, [&](CanvasGroup* g) {
    // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
    a *= g->alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableFor(const SceneObject* o) {
  bool on = true;
  ForEachGroup(o, [&](CanvasGroup* g) {
    on = on && g->interactable();
    // One false settles the answer, so returning it ends the walk.
    return on;
  });
  return on;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject* o) {
  bool on = true;
  ForEachGroup(o, [&](CanvasGroup* g) {
    on = on && g->blocksRaycasts();
    return on;
  });
  return on;
}

void CanvasGroup::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("alpha", alpha_);
  f("interactable", interactable_);
  f("blocksRaycasts", blocksRaycasts_);
  f("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
