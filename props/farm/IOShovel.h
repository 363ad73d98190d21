#pragma once
// The shovel: held over a plot it tills it, over a seed bed it digs it,
// playing its dig animation when the soil turns.
#include <string>

#include "props/farm/IOGardenTool.h"

namespace engine {
class Animator;
}

namespace Game::inline Props {

class IOShovel : public IOGardenTool {
  ENGINE_COMPONENT(IOShovel)
 public:
  // --- authored ---
  // States "anim0" idle and "anim1" dig.
  engine::Ref<engine::Animator> animator;
  std::string digSound;

  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SetStartRotation() {}
  void SerializeFields(engine::Fields& f) override;

 private:
  void Play(const char* state);
};

}  // namespace Game::Props