#pragma once
// A leaking water pipe, mended one segment per tap (at most one a second).
// Each mended segment lowers the leak by an equal share; when the last is
// mended the leak stops and the ground sprinklers it feeds start. Nothing of
// the mending is saved: after a reload the pipe leaks again.
#include <memory>
#include <vector>

#include "core/IObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class GroundSprinkler;

class IOPipeLine : public Core::IObject {
  ENGINE_COMPONENT(IOPipeLine)
 public:
  static constexpr float kFixSeconds = 1.0f;

  // --- authored ---
  // States "anim0" broken, "anim1" mended.
  engine::Ref<engine::Animator> pipeFixAnimator;
  // One look per mended segment; their count is the number of segments.
  std::vector<std::shared_ptr<engine::Sprite>> pipeSprites;
  engine::Ref<engine::SpriteRenderer> pipe;
  std::vector<engine::Ref<GroundSprinkler>> waterSprinkler;
  // The leak.
  engine::Ref<engine::ParticleSystem> waterParticles;
  engine::Ref<engine::AudioSource> AudioSource3d;

  // --- state ---
  engine::RoutineHandle fixRoutine;
  float initialEmittedParticles = 0;
  // Segments mended.
  int index = 0;

  int SegmentCount() const { return static_cast<int>(pipeSprites.size()); }
  bool IsMended() const { return index >= SegmentCount(); }
  // Mends one more segment; ignored while one is being mended or when all are.
  void FixPipeLine();

  void Init() override;
  // Only ever tapped.
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine FixRoutine();
};

}  // namespace Game::Props