#pragma once
// The machine station's platform: one machine stands on it at a time. A tap
// on one of the toggle buttons sinks the platform, parks the machine shown
// under the cache, hangs the chosen one under the platform and raises it
// again; the buttons take no taps meanwhile and a second request is ignored.
// Parked machines keep their entities in the room.
#include <vector>

#include "core/IEntity.h"
#include "engine/routine/Routine.h"
#include "props/TapData.h"
#include "props/IEToggleButtonGroup.h"

namespace engine {
class AudioSource;
}

namespace Game::inline Hospital {

class IMachine;

class PlatformMover : public Core::IEntity {
  ENGINE_COMPONENT(PlatformMover)
 public:
  static constexpr float kSwapPause = 0.32f;

  // --- authored ---
  engine::Ref<engine::Transform> platform;
  engine::Ref<engine::Transform> machineCache;
  engine::Ref<IEToggleButtonGroup> buttonGroup;
  float moveDuration = 0.65f;
  // Local heights of the platform: hidden below, and shown.
  float localOutY = 0, localInY = 0;
  engine::Ref<engine::AudioSource> audioSource;
  // Indexed by the buttons' TapData index.
  std::vector<engine::Ref<IMachine>> machines;

  // --- state ---
  engine::Ref<IMachine> currMachine;
  engine::RoutineHandle swap;

  bool IsSwapping() const { return swap.IsRunning(); }

  void Init() override;
  // Starts a swap to machines[tapData.index] unless one is running; an
  // index outside the machines is logged and ignored.
  void MovePlatform(TapData tapData);
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine ChangePlatform(TapData tapData);
  bool bound_ = false;
};

}  // namespace Game::Hospital
