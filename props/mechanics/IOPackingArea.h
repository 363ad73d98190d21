#pragma once
// The packing table: an item set on it slides or drops to its rest place and
// is wrapped, with a poof, into a gift box that holds it (a photo keeps its
// picture inside). Characters, and toy cars carrying one, are not wrapped.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"
#include "core/LerpFunction.h"

namespace engine {
class ParticleSystem;
class Prefab;
}  // namespace engine

namespace Game::inline Props {

class IOPackingArea : public Core::IObject {
  ENGINE_COMPONENT(IOPackingArea)
 public:
  // An item further above its rest place than this falls onto it.
  static constexpr float kFallHeight = 1.25f;

  // --- authored ---
  std::vector<std::shared_ptr<engine::Prefab>> giftBoxes;
  engine::Ref<engine::ParticleSystem> vfxPoof;
  // The rest place, from the table's position (world units).
  engine::Vector3 restPoint;
  std::string packSound = "sfx_santa gift";

  // --- state ---
  Core::LerpFunction groundHitLerpFunction;
  Core::LerpFunction simpleLerpFunction;

  void Init() override;
  // Takes anything but a character, a car carrying one, a fixed scene part
  // or an advanced prop, and moves it to the rest place.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // An item reached the rest place: wrapped unless it is a gift box.
  void EntityPlaced(Core::IObject* item);
  // What rests on it is saved with it and put back on it.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  // The table is never dragged.
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Pack(engine::Ref<Core::IObject> item);
};

}  // namespace Game::Props