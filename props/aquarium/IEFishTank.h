#pragma once
// A fish tank: fish swim in it, dart when it is tapped and gather at food
// sprinkled into it. A fish bag dropped in lets its fish out; decorations
// are put in where they are let go. It never takes a finger.
#include <string>
#include <vector>

#include "props/IOTapOnly.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Props {

class Fish;

class IEFishTank : public IOTapOnly {
  ENGINE_COMPONENT(IEFishTank)
 public:
  static constexpr const char* kChildrenKey = "children";
  // Scale of a decoration in a tank, and the seconds it takes to get there.
  static constexpr float kDecorationScale = 0.5f;
  static constexpr float kDecorationTime = 0.5f;
  static constexpr float kLeaveTime = 0.2f;
  // A new fish's longest crossing lies in this range (seconds).
  static constexpr float kNewFishSlowest = 1.0f;
  static constexpr float kNewFishFastest = 0.3f;

  // --- authored ---
  std::vector<engine::Ref<Fish>> fishes;
  engine::Ref<engine::ParticleSystem> foodVfx;  // optional
  // A small tank takes decorations but no fish.
  bool smallTank = false;
  engine::Vector3 leftLimit;
  engine::Vector3 rightLimit;
  std::string fishHandleSound = "Object Drop";
  engine::Ref<engine::ParticleSystem> waterSplashEffect;
  // The top of the sand (optional): a decoration let go in the water sinks
  // until it stands there.
  engine::Ref<engine::Transform> sandLine;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // Decorations in the tank are kept with the room as "children".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  // The fish-food tool entered the tank at world x, and left it.
  void FoodDistributionStart(float x);
  void FoodDistributionEnd();

  // Shared with the decorative aquarium: a decoration let go on `holder`
  // shrinks into it, and sinks onto `sand` when there is one.
  static void TakeDecoration(Core::IEntity* holder, Core::IObject* decoration, const std::string& sound,
                             const engine::Transform* sand = nullptr);
  static void ReleaseDecoration(Core::IEntity* child);
  static nlohmann::json WriteDecorations(Core::IEntity* holder, nlohmann::json node);
  static void ReadDecorations(Core::IEntity* holder, const nlohmann::json& node);
  static void PlaceDecoration(Core::IEntity* holder, Core::IObject* decoration, const nlohmann::json& node);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props