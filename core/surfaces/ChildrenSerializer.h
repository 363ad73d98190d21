#pragma once
// A plain grouping node: the room saver looks through it and writes the
// objects below it as top-level items, so scene dressing can be grouped in
// the scene without changing the save.
#include "core/IEntity.h"

namespace Core {

class ChildrenSerializer : public IEntity {
  ENGINE_COMPONENT(ChildrenSerializer)
 public:
  void Init() override { id = ID::CHILDREN_SERIALIZER; }
};

}  // namespace Core
