#pragma once
// Build mode. The room runtime only needs its entity set-up, its camera step
// and the build palette's left edge; the palette, papers and dustbin join it
// with the build-mode work.
#include "core/ISystemHandler.h"
#include "engine/core/Object.h"

namespace Core {

class IObject;

class CreatorSystemHandler : public ISystemHandler {
 public:
  // The build palette, once the build-mode load has made it.
  engine::Ref<IObject> palette;
  bool IsActive = false;

  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  void InitIEntity(IEntity* iEntity) override;
};

}  // namespace Core
