#pragma once
// A plant in a garden plot. Each watered frame adds to its growth time; at
// each interval it shows its next stage sprite with a bounce, and on the
// interval after the last stage it bears its produce (copies of its produce
// templates at its anchors). Produce pulled off one by one; when the last is
// gone the plant shrinks and leaves its plot. Its record adds the stages
// shown ("CurrentState").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/Easing.h"
#include "objects/IOSimple.h"
#include "props/farm/IGrowable.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class IOPlant : public IOSimple, public IGrowable {
  ENGINE_COMPONENT(IOPlant)
 public:
  static constexpr const char* kCurrentStateKey = "CurrentState";
  static constexpr float kProduceGap = 0.425f;

  // --- authored ---
  // Asset GUIDs of the produce.
  std::vector<std::string> flowers;
  // Local anchor of each produce item; their count is the number of items.
  std::vector<engine::Vector3> outputPos;
  std::vector<std::shared_ptr<engine::Sprite>> growthStateSprites;
  bool isGrowthRandom = false;
  std::string PlantGrowSound;
  std::string Default_PlantGrowSound = "plant grow magical chime";

  // --- state ---
  engine::Ref<engine::SpriteRenderer> plantRenderer;
  float growthTime = 0;
  float nextGrowthTime = 2.0f;
  // Stages shown so far, 0..N.
  int currentState = 0;
  engine::RoutineHandle stageRoutine;
  std::vector<engine::Ref<Core::IObject>> fruits;
  int childCount = 0;
  bool isGrowthComplete = false;
  bool isGrowthStarted = false;

  int StageCount() const { return static_cast<int>(growthStateSprites.size()); }

  // IGrowable
  bool GrowthStarted() override { return isGrowthStarted; }
  bool GrowthCompleted() override { return isGrowthComplete; }
  std::vector<Core::IObject*> GetEatableOutput() override;
  void Grow() override;

  virtual void GrowToNextStage();
  virtual std::vector<Core::IObject*> SpawnEatablesOnGrow();

  void Init() override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

  // Scales `t` from `from` to `to`, progress advancing by rate x frame time
  // (about 1/rate seconds), along `curve`; `onEnd` runs when it is done.
  static engine::Routine ScaleRoutine(engine::Ref<engine::Transform> t, float from, float to, float rate,
                                      Core::EasingFunction curve, std::function<void()> onEnd = {});

 protected:
  // Shows stage sprite `index` (clamped to the sprites there are).
  void ShowStage(int index);
  // Takes up a saved "CurrentState", kept within the stages there are.
  virtual void RestoreStage(int saved);
  // `saved` within lowest..highest, logged when it was not.
  int ClampedStage(int saved, int lowest, int highest) const;
  // Shrinking away after its harvest: its record is no longer written.
  bool leaving_ = false;

 private:
  engine::Routine PopIn(std::vector<engine::Ref<Core::IObject>> items);
};

}  // namespace Game::Props