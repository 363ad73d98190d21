#pragma once
// The virus analysis machine of the machine station: a patient given its
// blood-sample handle has the sample collected, and 5 s later the sample's
// viruses pop in one by one and roam about. When the child has burst every
// one of them the machine makes a vaccine in its output slot.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "hospital/IMachine.h"

namespace engine {
class Animator;
class AudioSource;
class Prefab;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class IOVirus;

class IEVirusMachine : public IMachine {
  ENGINE_COMPONENT(IEVirusMachine)
 public:
  static constexpr float kAnalysisSeconds = 5;
  static constexpr float kPopGap = 0.5f;
  static constexpr float kPopInSeconds = 0.5f;

  // --- authored ---
  // "anim0" idle, "anim1" analysing, "anim2" vaccine ready.
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<IOVirus>> viruses;
  std::shared_ptr<engine::Prefab> vaccine;
  // Where the vaccine is made (none: the machine itself).
  engine::Ref<engine::SceneObject> slot;
  std::string virusPopSound = "sfx_Beep Pop";
  std::string bloodCollectSound = "sfx_Pop Rise";
  std::string bloodAnalysisSound = "sfx_Bubble Rise";
  std::string syringePopSound = "sfx_Pop Shine";
  engine::Ref<engine::AudioSource> audioSource;

  // --- state ---
  bool canTapOnVirus = false;
  engine::Ref<Core::IObject> _child;
  int _virusTapCount = 0;

  // The handle was put into a patient's hand: a new analysis starts.
  void OnHandlerAttached();
  void OnVirusDestroyed();
  void InstantiateVaccine();
  bool IsAnalysing() const { return pop_.IsRunning(); }

  void Init() override;
  void OnChildRemoved(Core::IEntity* child) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine VirusPop();
  void Play(const char* state);
  void PlayClip(const std::string& id);
  engine::RoutineHandle pop_;
};

}  // namespace Game::Hospital
