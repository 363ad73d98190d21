#pragma once
// A plain receiver (kind 7052) that props aim at: it takes nothing itself,
// its kind is what they look for.
#include "core/IEntity.h"

namespace Game::inline Hospital {

class IECommonInteractor : public Core::IEntity {
  ENGINE_COMPONENT(IECommonInteractor)
 public:
  void Init() override { id = Core::ID::COMMON; }
};

}  // namespace Game::Hospital