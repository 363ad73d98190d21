/*
 * Start launches a coroutine that yields frame by frame while the scene loads, then plays the
 * clip, or does nothing if the animator reference is empty.
 */
#include "props/scene/PlayAnimation.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void PlayAnimation::Start() { StartCoroutine(PlayWhenLoaded()); }

engine::Routine PlayAnimation::PlayWhenLoaded() {
  while (Core::InteractiveSystem::IsSceneLoading()) co_await engine::Wait::NextFrame();
  if (engine::Animator* a = animator.get()) a->Play("anim0");
}

void PlayAnimation::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("animator", animator);
}

}  // namespace Game::Props
