/*
 * Runs a dance floor whose music, step markers and single dancer hang on two shared values,
 * musicState and character. Init starts the music with nobody on the floor; a dancer who is
 * accepted sets the markers moving, and panel and circle taps come in through OnTapAction. A step
 * is judged only while music plays and a dancer is present, by testing the markers' positions
 * against the circle's collider at that moment. When the dancer leaves, the music stops and the
 * markers pause. Marker and circle tweens are kept as handles so that they can be paused, replaced
 * or killed.
 */
#include "props/music/IEDancePlatform.h"

#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Props {

namespace {
constexpr float kCrossFade = 0.1f;
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

void IEDancePlatform::Init() {
  id = Core::ID::DANCEPLATFORM;
  // A step of 0 keeps the current track but loads its picture and clip, which PlayMusic needs in
  // place before it starts the player.
  ChangeMusic(0);
  // Set up again (re-registered), it keeps playing rather than toggling off.
  if (!musicState) PlayMusic();
  // Comes after PlayMusic, which may show the hand if a dancer is already here.
  ShowHand(false);
  // Home position for the miss shake, which swings around this x and ends on it.
  if (engine::SpriteRenderer* circle = circleRenderer.get()) initialX = circle->transform()->localPosition().x;
  currentRightCount = 0;
}

void IEDancePlatform::PlaySound(const std::string& sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
}

void IEDancePlatform::ShowHand(bool on) {
  if (engine::SceneObject* hand = handSceneNode.get()) hand->SetActive(on);
}

// With no track pictures nothing changes, not even the clip, because the number of pictures also
// sets the number of tracks.
void IEDancePlatform::ChangeMusic(int step) {
  const int n = static_cast<int>(musicSprites.size());
  if (n == 0) {
    engine::Log::Warning("IEDancePlatform " + GetName() + ": no tracks");
    return;
  }
  // In C++ the remainder of a negative number is negative, so n is added before the second
  // remainder. With 4 tracks, stepping -1 from track 0 gives -1, then 3, then 3; stepping +1 from
  // track 3 gives 0.
  currentMusic = ((currentMusic + step) % n + n) % n;
  if (engine::SpriteRenderer* r = musicRenderer.get()) r->SetSprite(musicSprites[currentMusic]);
  // The background list may be shorter than the track list; a track without its own background
  // leaves the previous one showing.
  if (engine::SpriteRenderer* r = musicBgRenderer.get())
    if (currentMusic < static_cast<int>(musicBgSprites.size())) r->SetSprite(musicBgSprites[currentMusic]);
  engine::AudioSource* player = audioSource.get();
  if (!player) return;
  SoundManager* sounds = SoundManager::Instance();
  player->SetClip(sounds ? sounds->GetAudioClip("DanceMusic_" + std::to_string(currentMusic)) : nullptr);
  // While paused only the clip is exchanged, and the next PlayMusic starts it.
  if (musicState) player->Play();
}

// A toggle that reads musicState, so callers that want a definite result must check the flag
// first, as Init, OnHandleInteractee and OnChildRemoved do. The flag flips even without an audio
// source or dancer; the steps and the hand are touched only when a dancer is present.
void IEDancePlatform::PlayMusic() {
  engine::AudioSource* player = audioSource.get();
  CharacterBehaviour* dancer = character.get();
  if (musicState) {
    musicState = false;
    if (player) player->Stop();
    PlaySound(pauseMusicSound);
    if (engine::SpriteRenderer* r = playRenderer.get()) r->SetSprite(musicOffSprite);
    if (dancer) {
      PauseSteps();
      if (engine::Animator* a = dancer->CharacterAnimator()) a->CrossFadeInFixedTime("Idle", kCrossFade);
    }
    ShowHand(false);
    return;
  }
  musicState = true;
  if (player) player->Play();
  PlaySound(playMusicSound);
  if (engine::SpriteRenderer* r = playRenderer.get()) r->SetSprite(musicOnSprite);
  if (dancer) {
    StartOrResumeSteps();
    if (engine::Animator* a = dancer->CharacterAnimator()) a->CrossFadeInFixedTime("DanceIdle", kCrossFade);
    // The hand hint keeps coming back until the first valid tap on the circle sets
    // isOnboardingComplete.
    ShowHand(!isOnboardingComplete);
  }
}

// The tweens are built once, on the first call; later calls resume the same ones, so the markers
// go on from where they were paused, with their spacing kept.
void IEDancePlatform::StartOrResumeSteps() {
  if (isDanceStepStarted) {
    for (auto& t : stepTweens_)
      if (t) t->Play();
    return;
  }
  isDanceStepStarted = true;
  stepTweens_.clear();
  for (size_t k = 0; k < danceSteps.size(); ++k) {
    engine::Transform* marker = danceSteps[k].get();
    if (!marker) continue;
    // The delay uses the slot number, so marker 0 starts at once and marker 2 after 3.2 seconds,
    // and an empty slot leaves a gap in the lane. Each pass is linear, so markers move at a steady
    // speed.
    stepTweens_.push_back(engine::DOLocalMoveY(marker, kMarkerEndY, kMarkerPass)
                              ->SetEase(engine::Ease::Linear)
                              ->SetLoops(-1, engine::LoopType::Restart)
                              ->SetDelay(kMarkerSpacing * static_cast<float>(k))
                              ->SetLink(marker->gameObject()));
  }
}

void IEDancePlatform::PauseSteps() {
  for (auto& t : stepTweens_)
    if (t) t->Pause();
}

bool IEDancePlatform::OnHandleInteractee(Core::IObject* interactee) {
  if (character) return false;
  auto* dancer = dynamic_cast<CharacterBehaviour*>(interactee);
  if (!dancer) return false;
  // Taken before the dancer is parented or moved, since it depends on where it was let go: feet
  // lower than the platform's top mean a plain move, otherwise a fall.
  const bool below = dancer->Bottom() < Top();
  dancer->SetParent(this, transform());
  // Must be set before PlayMusic below, which looks at character to decide whether to start the
  // steps and the dance animation.
  character = dancer;
  // Only the height is worked out in world space, so that the feet rest restPoint.y above the
  // platform. The result is converted to local space, where x and z are then taken straight from
  // restPoint.
  const engine::Vector3 world = dancer->PositionAfterSettingBottom(transform()->position().y + restPoint.y);
  engine::Vector3 local = transform()->InverseTransformPoint(world);
  local.x = restPoint.x;
  local.z = restPoint.z;
  ShowHand(!isOnboardingComplete);
  if (engine::SceneObject* feet = footPrintSceneNode.get()) feet->SetActive(false);
  if (!musicState) PlayMusic();
  if (below) {
    dancer->MoveTo(local, std::nullopt, true);
  } else {
    // From above it drops onto the floor with the ground-hit bounce.
    dancer->moveCoroutine.Stop();
    dancer->moveCoroutine = dancer->StartCoroutine(dancer->FallFromAbove(transform()->TransformPoint(local)));
  }
  // The coroutine outlives this call, so it checks again later that the dancer is still the one on
  // the floor.
  StartCoroutine(DanceIdleWhenSettled(dancer));
  // Needed when the music was already playing, as it is after Init, because PlayMusic was then
  // skipped. If PlayMusic did run, this merely resumes tweens that are already going.
  StartOrResumeSteps();
  return true;
}

// Waits at least one frame, then until the dancer's move or fall has ended, so the idle dance does
// not cut into the landing. The Ref ends the wait if the dancer is destroyed, and the last check
// drops a dancer who has left meanwhile.
engine::Routine IEDancePlatform::DanceIdleWhenSettled(engine::Ref<CharacterBehaviour> dancer) {
  co_await engine::Wait::NextFrame();
  while (dancer && dancer->moveCoroutine.IsRunning()) co_await engine::Wait::NextFrame();
  if (CharacterBehaviour* c = dancer.get(); c && character.get() == c)
    if (engine::Animator* a = c->CharacterAnimator()) a->Play("DanceIdle");
}

void IEDancePlatform::OnChildRemoved(Core::IEntity* child) {
  IEntity::OnChildRemoved(child);
  if (!child || child != character.get()) return;
  // Cleared before PlayMusic so that its pause branch leaves the departing character's animation
  // alone. That branch then skips the steps too, which is why they are paused here directly.
  character = nullptr;
  PauseSteps();
  if (musicState) PlayMusic();
  ShowHand(false);
  if (engine::SceneObject* feet = footPrintSceneNode.get()) feet->SetActive(true);
}

// Called before new circle feedback starts, so that an earlier pulse or shake does not drive the
// circle at the same time.
void IEDancePlatform::KillCircleTween() {
  if (circleTween_) circleTween_->Kill();
  circleTween_.reset();
}

// Ignored unless music plays and a dancer is present. The markers are tried in list order and the
// first whose centre lies inside the circle decides the step; reaching the end of the loop means a
// miss.
void IEDancePlatform::ChangeDanceStep(engine::Collider2D* circle) {
  CharacterBehaviour* dancer = character.get();
  if (!musicState || !dancer || !circle) return;
  isOnboardingComplete = true;
  ShowHand(false);
  KillCircleTween();
  engine::SpriteRenderer* circleArt = circleRenderer.get();
  for (size_t k = 0; k < danceSteps.size(); ++k) {
    engine::Transform* marker = danceSteps[k].get();
    if (!marker) continue;
    const engine::Vector3 p = marker->position();
    if (!circle->OverlapPoint({p.x, p.y})) continue;
    // Animation names count from 1, so marker 0 plays "DanceStep_1".
    if (engine::Animator* a = dancer->CharacterAnimator())
      a->CrossFadeInFixedTime("DanceStep_" + std::to_string(k + 1), kCrossFade);
    if (!efects.empty())
      if (engine::ParticleSystem* fx = efects[engine::Random::Range(0, static_cast<int>(efects.size()))].get()) fx->Play();
    // Misses do not reset the count, so the hits need not be in a row: the fifth brings it to 5,
    // fires the confetti and starts again from 0.
    if (++currentRightCount >= kConfettiEvery) {
      if (engine::ParticleSystem* c = confetti.get()) c->Play();
      currentRightCount = 0;
    }
    if (auto* art = marker->GetComponent<engine::SpriteRenderer>()) {
      art->SetColor(kGreen);
      engine::Ref<engine::SpriteRenderer> keep(art);
      // The callback runs a second later, so it holds a Ref and checks it instead of keeping a raw
      // pointer.
      engine::Tweens::Sequence()->AppendInterval(1.0f)->AppendCallback([keep] {
        if (engine::SpriteRenderer* r = keep.get()) r->SetColor(engine::Color::white());
      })->SetLink(marker->gameObject());
    }
    PlaySound(correctMoveSound);
    if (circleArt) {
      circleArt->SetColor(kGreen);
      engine::Transform* t = circleArt->transform();
      engine::Ref<engine::SpriteRenderer> keep(circleArt);
      // Grows to 1.2 and back to 1 in 0.2 seconds, then takes off the green.
      circleTween_ = engine::Tweens::Sequence()
                         ->Append(engine::DOScale(t, engine::Vector3{1.2f, 1.2f, 1}, 0.1f)->SetEase(engine::Ease::Linear))
                         ->Append(engine::DOScale(t, engine::Vector3{1, 1, 1}, 0.1f)->SetEase(engine::Ease::Linear))
                         ->AppendCallback([keep] {
                           if (engine::SpriteRenderer* r = keep.get()) r->SetColor(engine::Color::white());
                         })
                         ->SetLink(t->gameObject());
    }
    return;
  }
  PlaySound(wrongMoveSound);
  if (!circleArt) return;
  circleArt->SetColor(kRed);
  engine::Transform* t = circleArt->transform();
  engine::Ref<engine::SpriteRenderer> keep(circleArt);
  const float x = initialX;
  auto seq = engine::Tweens::Sequence();
  // Offsets are measured from initialX, not from the circle's present place, so shakes cut short
  // by quick taps do not add up. With a home x of 2 it visits 1.9, 2.1, 1.9 and 2.1, and the
  // callback puts it back on 2.
  for (float dx : {-0.1f, 0.1f, -0.1f, 0.1f})
    seq->Append(engine::DOLocalMoveX(t, x + dx, 0.1f)->SetEase(engine::Ease::InOutBounce));
  seq->AppendCallback([keep, x] {
    if (engine::SpriteRenderer* r = keep.get()) {
      engine::Vector3 p = r->transform()->localPosition();
      r->transform()->SetLocalPosition({x, p.y, p.z});
      r->SetColor(engine::Color::white());
    }
  });
  seq->SetLink(t->gameObject());
  circleTween_ = seq;
}

// An unknown action is ignored, and a "step" without a button passes null, which ChangeDanceStep
// turns away.
void IEDancePlatform::OnTapAction(const std::string& action, int argument, engine::Component* button) {
  if (action == "track") ChangeMusic(argument);
  else if (action == "play") PlayMusic();
  else if (action == "step") ChangeDanceStep(button ? button->GetComponent<engine::Collider2D>() : nullptr);
}

void IEDancePlatform::OnDestroy() {
  for (auto& t : stepTweens_)
    if (t) t->Kill();
  stepTweens_.clear();
  KillCircleTween();
  IEntity::OnDestroy();
}

void IEDancePlatform::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.refs("danceSteps", danceSteps);
  f.assets("musicSprites", musicSprites);
  f.assets("musicBgSprites", musicBgSprites);
  f.ref("musicRenderer", musicRenderer);
  f.ref("musicBgRenderer", musicBgRenderer);
  f.ref("circleRenderer", circleRenderer);
  f.ref("playRenderer", playRenderer);
  f.asset("musicOnSprite", musicOnSprite);
  f.asset("musicOffSprite", musicOffSprite);
  f.ref("handSceneNode", handSceneNode);
  f.ref("footPrintSceneNode", footPrintSceneNode);
  f.ref("audioSource", audioSource);
  f("restPoint", restPoint);
  f.refs("efects", efects);
  f.ref("confetti", confetti);
  f("correctMoveSound", correctMoveSound);
  f("wrongMoveSound", wrongMoveSound);
  f("playMusicSound", playMusicSound);
  f("pauseMusicSound", pauseMusicSound);
}

}  // namespace Game::Props
