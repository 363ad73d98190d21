#pragma once
// A trolley: dragged only sideways, kept inside the room, never dropped
// anywhere. The boxes and other entities it carries are saved with it.
#include <vector>

#include "core/IObject.h"

namespace Game::inline Props {

class IOTrolley : public Core::IObject {
  ENGINE_COMPONENT(IOTrolley)
 public:
  std::vector<engine::Ref<Core::IEntity>> iEntityChildren;
  // The x range of its position that keeps its collider inside the room.
  float _minX = -1e9f, _maxX = 1e9f;

  void Init() override;
  engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition) override;
  // It stays where it is let go.
  void OnReleased() override {}
  // "children": one element per carried entity, null where it writes nothing.
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props