#pragma once
// A treatment game on a machine's screen. The station starts it with the
// patient whose complaint it treats and resets it when the patient leaves;
// a won game finishes the complaint and shows the complete panel.
#include "characters/ICureSource.h"
#include "characters/Thought.h"
#include "core/IObject.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Hospital {


class IOMachine : public Core::IObject, public ICureSource {
 public:
  // The complaint its game treats.
  void AddCures(std::vector<Thought>& out) const override { out.push_back(machineThought); }
  // --- authored ---
  engine::Ref<engine::SceneObject> gameCompletePanel;
  Thought machineThought = Thought::AllNormal;

  // --- state ---
  engine::Ref<CharacterBehaviour> SickCharacter;
  bool isGameOver = false;

  bool IsRunning() const { return SickCharacter.get() != nullptr; }

  void Init() override;
  virtual void StartGame(CharacterBehaviour* character);
  virtual void EndGame();
  virtual void ResetGame();
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The machine and everything under it take touches (or stop taking them).
  void JoinRoom(bool on);

 private:
  engine::Ref<Core::InteractiveSystem> room_;
};

}  // namespace Game::Hospital