#include "engine/platform/PlatformModule.h"

#include "engine/core/World.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

void RegisterPlatformModule() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  World& w = World::Get();
  // Early in the frame so handlers see responses before any Update runs.
  w.AddHook(FramePhase::BeginFrame, [] { Http::DeliverCompleted(); }, -100);
  // Late, so changes made by other end-of-frame hooks land in this write.
  w.AddHook(FramePhase::EndOfFrame, [] { PlayerPrefs::AutoSave(); }, 1000);
  w.AddResetHook([] {
    Http::CancelAll();
    // Written first: the engine's own shutdown resets the world too, and a
    // change made outside a frame (on quit) must not be lost.
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
  });
}

void ShutdownPlatformModule() {
  PlayerPrefs::Save();
  Http::Shutdown();
}

}  // namespace engine
