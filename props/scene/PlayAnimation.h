#pragma once
// Starts a scene node's animation ("anim0") once the room has finished
// loading, so it does not run behind the loading screen.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}

namespace Game::inline Props {

class PlayAnimation : public engine::Component {
  ENGINE_COMPONENT(PlayAnimation)
 public:
  engine::Ref<engine::Animator> animator;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine PlayWhenLoaded();
};

}  // namespace Game::Props