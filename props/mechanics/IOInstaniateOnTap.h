#pragma once
// A tap toy: each tap shows its next picture (not faster than one picture per
// `timeDelayForEachTap`); the tap after the last picture turns it, with a
// poof, into another object.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "objects/IOSimple.h"

namespace engine {
class Animator;
class Prefab;
class Sprite;
}  // namespace engine

namespace Game::inline Props {

class IOInstaniateOnTap : public IOSimple {
  ENGINE_COMPONENT(IOInstaniateOnTap)
 public:
  // --- authored ---
  std::shared_ptr<engine::Prefab> instantiateObject;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::shared_ptr<engine::Prefab> vfxPoof;
  engine::Ref<engine::Animator> animator;
  float timeDelayForEachTap = 0.5f;
  std::string sound;

  // --- state ---
  // Taps taken so far.
  int index = 0;
  engine::RoutineHandle tapTimer;

  void Init() override;
  // False in a character's hand and while the last picture is still fresh.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine TapTimer();
  void TurnIntoObject();
};

}  // namespace Game::Props