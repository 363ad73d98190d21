#pragma once
// One key of a piano: plays its note (the piano's clip transposed by the
// key's semitones) and lights up in its colour for a moment.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class PianoKey : public engine::Component {
  ENGINE_COMPONENT(PianoKey)
 public:
  // Seconds the tile's size takes to settle back.
  static constexpr float kSmoothTime = 0.3f;

  // --- authored ---
  float semiToneOffset = 0;
  engine::Ref<engine::AudioSource> audioSource;
  float overShootYOffset = 0;
  engine::Color color = engine::Color::white();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  // --- state ---
  engine::Vector2 startTileSize;
  engine::Vector2 endTileSize;
  engine::Vector2 currentVelocity;
  float yOffsetOnTap = 0;

  // 2 ^ (semitones / 12).
  static float PitchFor(float semitones);

  engine::Collider2D* TouchCollider() const { return touchCollider_.get(); }
  void Init();
  void SetClip(const std::shared_ptr<engine::AudioClip>& clip);
  // Lit for `delay` seconds; the note starts again when it still sounds.
  void PlaySound(float delay);
  // One step of the tile size easing back to its start size.
  void IUpdate();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Unlight(float delay);
  engine::Ref<engine::Collider2D> touchCollider_;
  engine::RoutineHandle unlight_;
};

}  // namespace Game::Props