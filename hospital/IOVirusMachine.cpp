/*
 * Init hides the viruses at zero scale and listens for their bursts. StartGame runs PopIn, which
 * scales them up one by one and lets each roam once it is full size. Each burst comes back through
 * OnVirusDestroyed, and the game ends when the count reaches the size of the list. ResetGame hides
 * everything again for the next round.
 */
#include "hospital/IOVirusMachine.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "hospital/IOVirus.h"

namespace Game::inline Hospital {

void IOVirusMachine::Init() {
  IOMachine::Init();
  SetIsStatic(true);
  engine::Ref<IOVirusMachine> self(this);
  for (auto& ref : viruses) {
    IOVirus* v = ref.get();
    if (!v) continue;
    v->OnVirusDestroyed.AddListener([self] {
      if (IOVirusMachine* m = self.get()) m->OnVirusDestroyed();
    });
    v->SetLocalScale({0, 0, 0});
  }
}

void IOVirusMachine::StartGame(CharacterBehaviour* character) {
  IOMachine::StartGame(character);
  // Only one pop-in may run: an older one would scale the viruses up a second time and reset the
  // count midway.
  popIn_.Stop();
  popIn_ = StartCoroutine(PopIn());
}

engine::Routine IOVirusMachine::PopIn() {
  co_await engine::Wait::Seconds(kPopInGap);
  _virusTapCount = 0;
  for (auto& ref : viruses) {
    IOVirus* v = ref.get();
    if (!v) continue;
    SoundManager* audio = HeldSystem() ? HeldSystem()->Audio() : SoundManager::Instance();
    if (audio) audio->PlayOneShot(_virusPopSound);
    engine::Ref<IOVirus> virus(v);
    engine::DOScale(v->transform(), 1.0f, kPopInSeconds)->OnComplete([virus] {
      if (IOVirus* x = virus.get()) x->StartRoaming();
    });
    // The starts are spaced by this gap: with three viruses they fall about 0.5, 1.0 and 1.5
    // seconds after StartGame.
    co_await engine::Wait::Seconds(kPopInGap);
  }
}

void IOVirusMachine::OnVirusDestroyed() {
  ++_virusTapCount;
  if (_virusTapCount == static_cast<int>(viruses.size()) && IsRunning()) EndGame();
}

void IOVirusMachine::EndGame() {
  IOMachine::EndGame();
  if (engine::ParticleSystem* p = gameEndEffect.get()) p->Play();
}

void IOVirusMachine::ResetGame() {
  // A pop-in or a roam still under way would bring viruses back (and a late
  // pop-in would zero the next game's count).
  popIn_.Stop();
  for (auto& ref : viruses)
    if (IOVirus* v = ref.get()) {
      // Tweens end before the scale is written, since a scale-up still running would overwrite the
      // zero.
      v->StopAll();
      v->SetLocalScale({0, 0, 0});
    }
  _virusTapCount = 0;
  IOMachine::ResetGame();
}

void IOVirusMachine::SerializeFields(engine::Fields& f) {
  IOMachine::SerializeFields(f);
  f.refs("viruses", viruses);
  f.ref("gameEndEffect", gameEndEffect);
  f("virusPopSound", _virusPopSound);
}

}  // namespace Game::Hospital
