#pragma once
// A patch of the floor (kind 7054) where a pet dropped on it stands and
// poops. It takes pets only and leaves them where they were let go.
#include "core/IEntity.h"

namespace Game::inline Hospital {

class IEPoopArea : public Core::IEntity {
  ENGINE_COMPONENT(IEPoopArea)
 public:
  // How far in front of the area the pet stands.
  static constexpr float kPetDepth = 1;
  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
};

}  // namespace Game::Hospital