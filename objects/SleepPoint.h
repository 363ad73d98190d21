#pragma once
// A marker carrying one 2D point on a bed's artwork, for whoever lays out
// the bed; nothing reads it at run time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

class SleepPoint : public engine::Component {
  ENGINE_COMPONENT(SleepPoint)
 public:
  engine::Vector2 sleepPoint;

  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    f("sleepPoint", sleepPoint);
  }
};

}  // namespace Game::Objects