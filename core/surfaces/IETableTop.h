#pragma once
// The top of a table. It keeps an object where it was let go (raised to the
// top's bottom edge when lower) with a pseudo-depth, and keeps its objects
// ordered by depth. Tables save and restore their tops.
#include <vector>

#include "core/surfaces/IEGround.h"

namespace Core {

class IETableTop : public IEGround {
  ENGINE_COMPONENT(IETableTop)
 public:
  // The objects on the top, furthest back first.
  std::vector<engine::Ref<IObject>> childrenList;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  void OnChildRemoved(IEntity* child) override;
  bool HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) override;
};

}  // namespace Core
