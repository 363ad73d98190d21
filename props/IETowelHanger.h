#pragma once
// A towel rail: holds one towel hanging by its top edge.
#include "props/WearHanger.h"

namespace Game::inline Props {

class IETowelHanger : public WearHanger {
  ENGINE_COMPONENT(IETowelHanger)
 public:
  void Init() override { id = Core::ID::TOWELHANGER; }

 protected:
  bool Accepts(Core::IObject* interactee) const override;
  void OnPlaced(Core::IObject* held) override;
  void OnHang(Core::IObject* held) override;
  void OnTaken(Core::IObject* held) override;
  bool TopAligned() const override { return true; }
};

}  // namespace Game::Props