#pragma once
// Every room's put-away place (its root's child "Trash"): dumped objects hang
// under it switched off, so they neither play nor get saved, and they go
// away with the scene.
#include <vector>

#include "core/IEntity.h"

namespace Core {

class TrashSystem : public IEntity {
  ENGINE_COMPONENT(TrashSystem)
 public:
  // The objects put away, in the order they came.
  std::vector<engine::Ref<IObject>> list;

  void Init() override;
  void Dump(IObject* iObject);
};

}  // namespace Core
