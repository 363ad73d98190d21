#pragma once
// The blood test machine: its button draws the blood out of the test tube
// in its rack and, 3 s later, prints a report. An empty tube only shakes.
#include <string>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Game::inline Hospital {

class IObjectHolder;

class IOBloodTestMachine : public Core::IObject {
  ENGINE_COMPONENT(IOBloodTestMachine)
 public:
  static constexpr float kShakeSeconds = 1;
  static constexpr float kRaiseY = 1.5f;
  static constexpr float kRaiseSeconds = 1.5f;
  static constexpr float kReportDelay = 3;
  static constexpr float kLowerSeconds = 2;
  static constexpr float kReportDrop = 1.2f;
  static constexpr float kReportSeconds = 0.5f;

  // --- authored ---
  std::string machineSound;
  engine::Ref<engine::AudioSource> audioSource;
  // The rack of the test tube.
  engine::Ref<IObjectHolder> objectHolder;
  // GUID of the report's template.
  std::string spawnReport;
  engine::Ref<engine::Animator> animation;
  engine::Vector3 reportSpawnPos;

  bool IsTesting() const { return testing_; }

  void Init() override;
  // The machine's button.
  void OnClick();
  Core::IObject* InstantiateReports();
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Test(engine::Ref<Core::IObject> tube);
  bool testing_ = false;
};

}  // namespace Game::Hospital
