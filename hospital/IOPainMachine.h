#pragma once
// The laser game: 5 to 9 pain marks appear on the screen and the child burns
// each away with the laser; the last one gone wins the game.
#include <vector>

#include "hospital/IOMachine.h"
#include "engine/routine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace Game::inline Hospital {

class IOLaserGun;

class IOPainMachine : public IOMachine {
  ENGINE_COMPONENT(IOPainMachine)
 public:
  static constexpr int kFewestPains = 5;
  static constexpr int kMostPains = 9;

  std::vector<engine::Ref<Core::IObject>> painObjects;
  engine::Ref<engine::ParticleSystem> gameEndEffect;
  engine::Ref<IOLaserGun> laserGun;

  int PainsLeft() const { return _painRemoveCount; }
  // The marks shown for the running game.
  int PainsShown() const { return shown_; }

  void Init() override;
  void StartGame(CharacterBehaviour* character) override;
  void EndGame() override;
  void ResetGame() override;
  // Told by the laser each time a mark has burnt away.
  void OnPainRemoved();
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine ShowPains();
  void HidePains();
  int _painRemoveCount = 0;
  int shown_ = 0;
  engine::RoutineHandle showing_;
};

}  // namespace Game::Hospital