#pragma once
// The particle effect the hover data names for a tool over a target: cut
// hair in the hair's colour under scissors, spray over a drawing, bubbles
// over a head. A target without an effect is not hovered.
#include <map>

#include "engine/core/Math.h"
#include "hospital/HoverAction.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class VfxHoverAction : public HoverAction {
  ENGINE_COMPONENT(VfxHoverAction)
 public:
  engine::Vector3 particleSpawnPos;
  bool changeColorOverLife = false;
  engine::Color vfxColor = engine::Color::white();
  // The colour over a particle's life: from the first key to the second.
  engine::Color colorGradientStart = engine::Color::white();
  engine::Color colorGradientEnd = engine::Color::white();
  std::map<int, engine::Ref<engine::ParticleSystem>> vfxData;
  engine::Ref<engine::ParticleSystem> currentVfx;

  engine::ParticleSystem* CurrentVfx() const { return currentVfx.get(); }
  void AddData(int entityID) override;
  bool OnEnter(Core::IObject* interactee, Core::IEntity* interactor) override;
  bool OnHover(Core::IObject*, Core::IEntity*) override { return true; }
  void OnExit(Core::IObject* interactee, Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital