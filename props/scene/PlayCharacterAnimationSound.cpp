/*
 * Start launches a coroutine that polls the loading flag, picks a room and walks its
 * PlayCharacterAnimation children. Their sources are stopped and replayed in one pass with no
 * yield in between, which is what lines the sounds up.
 */
#include "props/scene/PlayCharacterAnimationSound.h"

#include "characters/PlayCharacterAnimation.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void PlayCharacterAnimationSound::Start() { StartCoroutine(RestartWhenLoaded()); }

engine::Routine PlayCharacterAnimationSound::RestartWhenLoaded() {
  while (Core::InteractiveSystem::IsSceneLoading()) co_await engine::Wait::NextFrame();
  Core::InteractiveSystem* room = iSystem.get();
  // The authored room wins over the current one; with neither, the coroutine ends without touching
  // a sound.
  if (!room) room = Core::InteractiveSystem::Current();
  if (!room) co_return;
  for (PlayCharacterAnimation* anim : room->GetComponentsInChildren<PlayCharacterAnimation>(true)) {
    engine::Log::Info("PlayCharacterAnimationSound: " + anim->GetName());
    if (engine::AudioSource* a = anim->audioSource.get()) {
      a->Stop();
      a->Play();
    }
  }
}

void PlayCharacterAnimationSound::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("iSystem", iSystem);
}

}  // namespace Game::Props
