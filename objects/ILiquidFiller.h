#pragma once
// A source of liquid a carrier can take colour from (a ladle in a soup pot).
#include "engine/core/Math.h"

namespace Core {
class IEntity;
}

namespace Game::inline Objects {

class ILiquidFiller {
 public:
  virtual ~ILiquidFiller() = default;
  virtual Core::IEntity* GetEntity() = 0;
  virtual engine::Color GetLiquidColor() = 0;
};

}  // namespace Game::Objects