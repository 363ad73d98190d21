#pragma once
// The dental chair's drill on its tether: picked up it tilts, whirs and
// sparkles; over a mouth it opens it, and leaving the mouth finishes the
// dental check-up.
#include "characters/ICureSource.h"
#include "hospital/IORackTool.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Hospital {

class IODentalMachineTool : public IORackTool, public ICureSource {
  ENGINE_COMPONENT(IODentalMachineTool)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::DentalCheckup); }
  static constexpr float kTiltDegrees = 30;
  static constexpr float kTiltSeconds = 0.2f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> hoverParticle;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::BoxCollider2D> hoverCollider;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital