#pragma once
// Joins every entity of its subtree to the room once the room has loaded,
// one a frame (a subtree made at run time, such as a machine's parts).
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Hospital {

class ISystemSetter : public engine::Component {
  ENGINE_COMPONENT(ISystemSetter)
 public:
  engine::Ref<Core::InteractiveSystem> iSystem;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SetAll();
};

}  // namespace Game::Hospital
