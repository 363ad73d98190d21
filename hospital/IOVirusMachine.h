#pragma once
// The virus game: the viruses pop in one after another and roam the screen;
// bursting every one of them wins.
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "hospital/IOMachine.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class IOVirus;

class IOVirusMachine : public IOMachine {
  ENGINE_COMPONENT(IOVirusMachine)
 public:
  static constexpr float kPopInGap = 0.5f;
  static constexpr float kPopInSeconds = 0.5f;

  std::vector<engine::Ref<IOVirus>> viruses;
  engine::Ref<engine::ParticleSystem> gameEndEffect;
  std::string _virusPopSound = "sfx_Beep Pop";

  int Burst() const { return _virusTapCount; }

  void Init() override;
  void StartGame(CharacterBehaviour* character) override;
  void EndGame() override;
  void ResetGame() override;
  void OnVirusDestroyed();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine PopIn();
  int _virusTapCount = 0;
  engine::RoutineHandle popIn_;
};

}  // namespace Game::Hospital