#pragma once
// A pan or pot. Food dropped in sits at its base point (shrunk when it is
// wider than the utensil) and cooks while the utensil stands on a lit stove.
// A soup pot takes the colour of the food put into it while the pieces
// dissolve. The pieces are saved inside the utensil's record.
#include <vector>

#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Objects {

class IOEatable;

class IOUtensils : public IOSimple {
  ENGINE_COMPONENT(IOUtensils)
 public:
  // Seconds for a soup to take a piece's colour, and for the piece to dissolve.
  static constexpr float kSoupTintSeconds = 3.0f;
  static constexpr float kDissolveSeconds = 2.0f;
  // How far (world units) either side of the base point a piece may land.
  static constexpr float kScatter = 0.1f;

  // --- authored ---
  // Local point where food is put; its x also says where the utensil stands on a stove.
  engine::Vector3 basePoint;
  engine::Ref<engine::ParticleSystem> cookingParticle;
  engine::Ref<engine::ParticleSystem> foamEffect;
  float utensilWidth = 1;
  bool containLiquid = false;
  engine::Ref<engine::SpriteRenderer> fillerRenderer;

  // --- state ---
  std::vector<engine::Ref<IOEatable>> eatables;
  bool isCooking = false;

  float xOffset() const { return basePoint.x; }
  engine::Color GetFillerColor() const;

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildAttached(Core::IEntity* child) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // "children": the records of the pieces in it.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // The stove lit or put out under it.
  void StartCooking();
  void StopCooking();
  // The scale food takes to fit (1 when it already does).
  float HandleScaling(Core::IObject* obj);
  void ChangeFillerColor(IOEatable* eatable);

 private:
  bool HasTintedLiquid() const;
};

}  // namespace Game::Objects