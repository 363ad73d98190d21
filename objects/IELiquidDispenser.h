#pragma once
// A fixed drinks dispenser. A glass put on its rest point is filled, a
// moment later, in one of its colours; a dispenser that fills on hover also
// fills a glass held under it. It is saved by the furniture it is part of,
// with the glass standing on it.
#include <vector>

#include "core/IEntity.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Objects {

class IOLiquidFiller;

class IELiquidDispenser : public Core::IEntity {
  ENGINE_COMPONENT(IELiquidDispenser)
 public:
  // Seconds between a glass arriving and the pour starting.
  static constexpr float kPourDelay = 0.25f;
  static constexpr float kPlaceStep = 0.075f;

  // --- authored ---
  // Local point where a glass's bottom stands.
  engine::Vector3 restPoint;
  std::vector<engine::Color> liquidColors;
  bool fillOnHover = false;
  // The visible stream; shown while pouring.
  engine::Ref<engine::SpriteRenderer> liquidRenderer;
  std::string dispenserSound;

  // --- state ---
  engine::RoutineHandle liquidFillCoroutine;
  engine::Ref<IOLiquidFiller> childEntity;
  engine::Ref<engine::Animator> juiceFillAnimator;

  void Init() override;
  // One of its colours, at random.
  engine::Color GetLiquidColor() const;
  // Shows or hides the pour.
  void TogglePourAnimation(bool value);
  // Takes one glass on its rest point.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnObjectPlaced(Core::IObject* glass);
  void OnChildRemoved(Core::IEntity* child) override;
  // "child": the record of the glass standing on it.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine FillGlass(engine::Ref<IOLiquidFiller> glass);
};

}  // namespace Game::Objects