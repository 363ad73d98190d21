#pragma once
// A fixed piece of the hamster's cage (its wheel, its climbing tower): the
// hamster tells them apart by the merge kind.
#include "props/IOTapOnly.h"

namespace Game::inline Props {

class IOHamsterApparatus : public IOTapOnly {
  ENGINE_COMPONENT(IOHamsterApparatus)
 public:
  // WHEEL or WHEEL2.
  Core::ID::MergeID mergerID = Core::ID::MergeID::WHEEL;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props