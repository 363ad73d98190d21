#pragma once
// Once the room has loaded, restarts the looping sound of every object that
// gives a character an animation, so the stage instruments play in time.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Props {

class PlayCharacterAnimationSound : public engine::Component {
  ENGINE_COMPONENT(PlayCharacterAnimationSound)
 public:
  // The room whose objects are restarted (the current room when not authored).
  engine::Ref<Core::InteractiveSystem> iSystem;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine RestartWhenLoaded();
};

}  // namespace Game::Props