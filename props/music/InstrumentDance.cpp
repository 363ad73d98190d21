/*
 * Keeps the adults on a stage dancing or idle to match the room's stage instruments. Init starts
 * Cycle, which gathers the instruments' audio sources once the scene has loaded and then runs
 * SetCharacterAnimation at a fixed interval; OnHandleInteractee does the same for one adult just
 * let go. Both go through Apply, which decides whether the adult may be animated. The test for
 * silence reads only the mute flag of each source.
 */
#include "props/music/InstrumentDance.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PlayCharacterAnimation.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "props/music/IOMusicDanceController.h"

namespace Game::inline Props {

namespace {
constexpr float kCrossFade = 0.1f;
}  // namespace

void InstrumentDance::Init() {
  isStatic = true;
  id = Core::ID::DANCEAREA;
  // A repeated Init replaces the loop instead of running two side by side.
  routine.Stop();
  routine = StartCoroutine(Cycle());
}

engine::Routine InstrumentDance::Cycle() {
  instrumentsAudio.clear();
  while (Core::InteractiveSystem::IsSceneLoading()) co_await engine::Wait::NextFrame();
  if (Core::InteractiveSystem* room = ISystem())
    for (PlayCharacterAnimation* anim : room->GetComponentsInChildren<PlayCharacterAnimation>(true))
      if (anim->isStageInstrument)
        if (engine::AudioSource* a = anim->audioSource.get()) instrumentsAudio.emplace_back(a);
  for (;;) {
    SetCharacterAnimation();
    co_await engine::Wait::Seconds(kInterval);
  }
}

bool InstrumentDance::IsAllMuted() const {
  bool muted = true;
  for (const auto& ref : instrumentsAudio)
    if (const engine::AudioSource* a = ref.get(); a && !a->mute()) muted = false;
  engine::Log::Info(std::string("All audio muted ") + (muted ? "True" : "False"));
  return muted;
}

std::string InstrumentDance::NextMove() const { return "Dance_" + std::to_string(engine::Random::Range(1, 4)); }

void InstrumentDance::SetCharacterAnimation() {
  // Tested once per round so that all adults agree on silence, while NextMove is drawn for each
  // adult separately.
  const bool silent = IsAllMuted();
  for (CharacterBehaviour* c : IOMusicDanceController::AdultsIn(ISystem())) Apply(silent ? "Idle" : NextMove(), c);
}

bool InstrumentDance::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  auto* adult = dynamic_cast<CharacterBehaviour*>(interactee);
  // Applied at once, or the adult would wait up to 2 s for the next round.
  if (adult) Apply(IsAllMuted() ? "Idle" : NextMove(), adult);
  return false;
}

void InstrumentDance::Apply(const std::string& animationName, CharacterBehaviour* character) {
  engine::BoxCollider2D* area = MainCollider();
  if (!character || !area || character->isSpecialAnimation) return;
  const engine::Vector3 p = character->Position();
  if (!area->OverlapPoint({p.x, p.y})) return;
  // A parent with its own character animation, such as an animating seat, decides the pose.
  if (Core::IEntity* parent = character->Parent(); parent && parent->GetComponent<PlayCharacterAnimation>()) return;
  if (IOMusicDanceController::HoldsAnimatedObject(character)) return;
  if (engine::Animator* a = character->CharacterAnimator()) a->CrossFadeInFixedTime(animationName, kCrossFade);
}

bool InstrumentDance::OnBackButton() {
  routine.Stop();
  routine = {};
  return IObject::OnBackButton();
}

}  // namespace Game::Props
