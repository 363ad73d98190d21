#pragma once
// The stand a design sits on in the object creator: the design is placed at
// localEntityPos (local to the stand).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

class EntityDisplayStand : public engine::Component {
  ENGINE_COMPONENT(EntityDisplayStand)
 public:
  engine::Vector3 localEntityPos;
  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    f("localEntityPos", localEntityPos);
  }
};

}  // namespace Game::inline Creators
