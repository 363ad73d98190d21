#pragma once
// Play mode. The room runtime only needs its entity set-up and camera step;
// the character palette and scene items join it with the play-mode work.
#include "core/ISystemHandler.h"

namespace Core {

class GameSystemHandler : public ISystemHandler {
 public:
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  void InitIEntity(IEntity* iEntity) override;
};

}  // namespace Core
