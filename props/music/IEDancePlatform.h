#pragma once
// A dance floor with its own music panel (track picture, previous and next,
// play and pause) and a step game for the one adult standing on it: while
// the music plays, step markers scroll down a lane; a tap on the hit circle
// while a marker lies inside it makes the dancer do that marker's step,
// and every fifth hit throws confetti. A tap with no marker inside turns the
// circle red and shakes it. Nothing persists across room loads.
#include <memory>
#include <string>
#include <vector>

#include "core/IEntity.h"
#include "engine/tween/Tween.h"
#include "props/scene/ITapActionTarget.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Props {


class IEDancePlatform : public Core::IEntity, public ITapActionTarget {
  ENGINE_COMPONENT(IEDancePlatform)
 public:
  // Where markers end, in their lane's space, and how long a pass takes.
  static constexpr float kMarkerEndY = -6.92f;
  static constexpr float kMarkerPass = 8.0f;
  static constexpr float kMarkerSpacing = 1.6f;
  static constexpr int kConfettiEvery = 5;

  // --- authored ---
  std::vector<engine::Ref<engine::Transform>> danceSteps;
  std::vector<std::shared_ptr<engine::Sprite>> musicSprites;
  std::vector<std::shared_ptr<engine::Sprite>> musicBgSprites;
  engine::Ref<engine::SpriteRenderer> musicRenderer;
  engine::Ref<engine::SpriteRenderer> musicBgRenderer;
  engine::Ref<engine::SpriteRenderer> circleRenderer;
  engine::Ref<engine::SpriteRenderer> playRenderer;
  std::shared_ptr<engine::Sprite> musicOnSprite;
  std::shared_ptr<engine::Sprite> musicOffSprite;
  engine::Ref<engine::SceneObject> handSceneNode;
  engine::Ref<engine::SceneObject> footPrintSceneNode;
  engine::Ref<engine::AudioSource> audioSource;
  // Where the dancer stands, in the platform's space (y: above the platform).
  engine::Vector3 restPoint{0, 0, -0.5f};
  std::vector<engine::Ref<engine::ParticleSystem>> efects;
  engine::Ref<engine::ParticleSystem> confetti;
  std::string correctMoveSound = "Correct Pop";
  std::string wrongMoveSound = "Wrong Pop";
  std::string playMusicSound = "Bubbly Button Click";
  std::string pauseMusicSound = "Bubbly Button Click Rev";

  // --- state ---
  int currentMusic = 0;
  bool musicState = false;
  bool isDanceStepStarted = false;
  bool isOnboardingComplete = false;
  engine::Ref<CharacterBehaviour> character;
  float initialX = 0;
  int currentRightCount = 0;

  void Init() override;
  // Takes one adult; a second is refused.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;

  // Next (+1) or previous (-1) track, wrapping.
  void ChangeMusic(int step);
  // Play or pause.
  void PlayMusic();
  // A tap on the hit circle, whose collider is `circle`.
  void ChangeDanceStep(engine::Collider2D* circle);
  // "track" (argument: the step), "play", "step" (the button is the circle).
  void OnTapAction(const std::string& action, int argument, engine::Component* button) override;

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void StartOrResumeSteps();
  void PauseSteps();
  void PlaySound(const std::string& id);
  void ShowHand(bool on);
  void KillCircleTween();
  engine::Routine DanceIdleWhenSettled(engine::Ref<CharacterBehaviour> dancer);

  std::vector<engine::TweenPtr> stepTweens_;
  engine::TweenPtr circleTween_;
  std::vector<engine::TweenPtr> markerColourTweens_;
};

}  // namespace Game::Props