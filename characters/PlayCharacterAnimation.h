#pragma once
// On an object or surface that gives a character an animation: the animator
// state it plays, for how long, which hand takes the object, and the sound
// and effect that go with it. On a counter surface it binds itself to the
// surface's arrivals and departures.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Core {
class IObject;
class IECounterStandingSurface;
}  // namespace Core

namespace Game::inline Characters {

class PlayCharacterAnimation : public engine::Component {
  ENGINE_COMPONENT(PlayCharacterAnimation)
 public:
  // The animator state the character plays.
  std::string animationClipName;
  // Once for animationDuration seconds; false: it keeps running with the
  // object's looping sound.
  bool playSingleTime = true;
  // Seconds of a single-time clip; negative counts as not single-time.
  float animationDuration = 0;
  bool handleByLeftHand = true;
  bool playEffectOnObjectPlaced = false;
  engine::Ref<engine::ParticleSystem> effect;
  // Sound id played once with a single-time clip.
  std::string animationSound;
  // The object's own looping sound (may be missing).
  engine::Ref<engine::AudioSource> audioSource;
  // Read by the stage's instrument dance.
  bool isStageInstrument = false;

  // Single-time and with a usable duration.
  bool IsSingleTime() const { return playSingleTime && animationDuration >= 0; }

  // Mutes the looping sound (nothing without one).
  void StopSound();
  // Brings the looping sound to the front (z -49) and unmutes it.
  void PlaySound();
  void OnObjectPlacedAction(Core::IObject* placed);
  void OnObjectRemovedAction(Core::IObject* removed);

  // A placed object starts silent.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Ref<Core::IECounterStandingSurface> counter_;
  int attachedListener_ = -1;
  int removedListener_ = -1;
};

}  // namespace Game::Characters