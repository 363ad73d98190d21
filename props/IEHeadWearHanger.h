#pragma once
// A hat stand: holds one hat at its hang point.
#include "props/WearHanger.h"

namespace Game::inline Props {

class IEHeadWearHanger : public WearHanger {
  ENGINE_COMPONENT(IEHeadWearHanger)
 public:
  void Init() override { id = Core::ID::HEADWEAR_HANGER; }

 protected:
  bool Accepts(Core::IObject* interactee) const override;
};

}  // namespace Game::Props