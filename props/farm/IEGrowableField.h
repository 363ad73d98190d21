#pragma once
// A garden plot, fixed in the scene. A shovel held over it tills it; a
// seedling dropped on the tilled plot is planted; watering tools grow the
// plant through it. When the plant's last produce is picked the plant leaves
// and the plot is untilled soil again. Its record holds the plant's record
// under "child".
#include <memory>

#include "core/IEntity.h"
#include "engine/core/Object.h"
#include "props/farm/IGrowingField.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class IGrowable;

class IEGrowableField : public Core::IEntity, public IGrowingField {
  ENGINE_COMPONENT(IEGrowableField)
 public:
  // Shovel time that tills the plot, seconds.
  static constexpr float kTillTime = 0.4f;
  // After the plant leaves: its node goes, then the soil is untilled.
  static constexpr float kDestroyDelay = 1.2f;
  static constexpr float kResetDelay = 0.5f;
  static constexpr const char* kChildKey = "child";

  // --- authored ---
  std::shared_ptr<engine::Sprite> nonCultivated;
  std::shared_ptr<engine::Sprite> cultivated;

  // --- state ---
  float fieldReadyTime = 0;
  bool isFieldReady = false;
  engine::Ref<engine::SpriteRenderer> fieldRenderer;

  // The plant standing in the plot, or null.
  IGrowable* Growable() const;
  Core::IObject* Plant() const { return plant_.get(); }

  // IGrowingField
  bool IsFieldReady() override { return isFieldReady; }
  bool IsPlantReady() override;
  bool PrepareField() override;
  bool CultivateGrowable() override;
  void ResetField() override;
  void ResetCultivatingTime() { fieldReadyTime = 0; }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowSoil(const std::shared_ptr<engine::Sprite>& sprite);
  engine::Routine AfterPlantLeft(engine::Ref<Core::IObject> plant);
  engine::Ref<Core::IObject> plant_;
};

}  // namespace Game::Props