#include "props/IOWaterTap.h"

#include "engine/scene/Fields.h"

namespace Game {

void IOWaterTap::Init() {
  IObject::Init();
  id = Core::ID::WATERTAP;
  isStatic = true;
}

void IOWaterTap::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("currentState", currentState);
}

}  // namespace Game
