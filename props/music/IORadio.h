#pragma once
// A radio: each tap steps to the next station of its list and plays it on
// the room's music player; one step of the cycle is off. The station is
// kept with the room.
#include <memory>
#include <string>
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Props {

class IORadio : public IOSimple {
  ENGINE_COMPONENT(IORadio)
 public:
  // The station list index before the first tap.
  static constexpr int kNeverTapped = -1;

  // --- authored ---
  // Sound ids; the empty id is the off step (added when missing).
  std::vector<std::string> soundNames;
  // "anim1" while a station plays, "anim0" when off.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particleEffect;

  // --- state ---
  engine::Ref<engine::AudioSource> audioSource;
  int currentState = kNeverTapped;
  std::shared_ptr<engine::AudioClip> bgAudioClip;

  void Init() override;
  // Next station; always true.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // Adds "name" and "state" (decimal text).
  nlohmann::json ToJSON(nlohmann::json node) override;
  // A saved station plays again; one outside the list counts as never tapped.
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void EnsureOffStep();
  void FindPlayer();
  std::shared_ptr<engine::AudioClip> ClipOf(int index) const;
  // The room's own music, as the room file gave it.
  std::shared_ptr<engine::AudioClip> roomMusic_;
};

}  // namespace Game::Props