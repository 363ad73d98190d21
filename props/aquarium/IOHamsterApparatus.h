#pragma once
// A fixed piece of the hamster's cage (its wheel, its climbing tower): the
// hamster tells them apart by the merge kind.
#include "core/IObject.h"

namespace Game {

class IOHamsterApparatus : public Core::IObject {
  ENGINE_COMPONENT(IOHamsterApparatus)
 public:
  // WHEEL or WHEEL2.
  Core::ID::MergeID mergerID = Core::ID::MergeID::WHEEL;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
