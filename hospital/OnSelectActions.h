#pragma once
// Hover actions that belong to holding the tool (a sound or an effect from
// pick-up to drop; a tool put into a character's hand may keep them going)
// and the sound a tool makes over its target.
#include <memory>
#include <string>
#include <vector>

#include "hospital/HoverAction.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Hospital {

class OnSelectSoundAction : public HoverAction {
  ENGINE_COMPONENT(OnSelectSoundAction)
 public:
  engine::Ref<engine::AudioSource> audioSource;
  bool playOnCharacterHand = false;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject*, Core::IEntity*) override { return true; }
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  void OnReleasedOn(Core::IEntity* parent);
  void SerializeFields(engine::Fields& f) override;
};

class OnSelectVfxAction : public HoverAction {
  ENGINE_COMPONENT(OnSelectVfxAction)
 public:
  engine::Ref<engine::ParticleSystem> vfxEffect;
  bool playOnCharacterHand = false;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject*, Core::IEntity*) override { return true; }
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject*, Core::IEntity*) override {}
  void OnReleasedOn(Core::IEntity* parent);
  void SerializeFields(engine::Fields& f) override;
};

// A random one of its sounds as a one-shot as the hover starts, or, looping,
// a random clip on its own player until the hover ends.
class SoundHoverAction : public HoverAction {
  ENGINE_COMPONENT(SoundHoverAction)
 public:
  std::vector<std::string> hoverSounds{"default"};
  bool playAudioInLoop = false;
  engine::Ref<engine::AudioSource> audioPlayer;
  std::vector<std::shared_ptr<engine::AudioClip>> hoverAudioClipList;

  void Init(Core::InteractiveSystem* system, IOHover* hoverObject) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

// True when `parent` is a character's hand.
bool IsCharacterHand(const Core::IEntity* parent);

}  // namespace Game::Hospital