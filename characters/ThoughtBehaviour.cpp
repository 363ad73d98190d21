#include "characters/ThoughtBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace Game {

namespace {
void PlayIfPresent(engine::Animator* a, const char* state) {
  if (!a) return;
  const int hash = engine::Animator::StringToHash(state);
  for (int layer = 0; layer < a->layerCount(); ++layer)
    if (a->HasState(layer, hash)) return a->Play(state, layer, 0);
}
}  // namespace

bool ThoughtBehaviour::IsShowing() const {
  engine::SceneObject* b = bubble.get();
  return b && b->activeSelf();
}

void ThoughtBehaviour::OnThoughtEnable() {
  if (!HasThought() || isDoctor) return;
  if (engine::SceneObject* b = bubble.get()) b->SetActive(true);
  PlayIfPresent(bubbleAnimator.get(), "anim1");
}

void ThoughtBehaviour::OnThoughtDisable() {
  PlayIfPresent(bubbleAnimator.get(), "anim2");
  if (engine::SceneObject* b = bubble.get()) b->SetActive(false);
}

void ThoughtBehaviour::CheckThought(Thought thought) {
  if (thought == Thought::None || thought != currentThought) return;
  currentThought = Thought::None;
  ++completedThoughts;
  OnThoughtDisable();
}

void ThoughtBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("bubble", bubble);
  f.ref("bubbleAnimator", bubbleAnimator);
  f("currentThought", currentThought);
  f("isDoctor", isDoctor);
}

}  // namespace Game
