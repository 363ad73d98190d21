#pragma once
// Lays a content rect out at once, in the same frame, whenever this object
// becomes active (so a list shown mid-frame never draws unplaced).
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Game::inline App {

class ForceLayoutRebuild : public engine::Component {
  ENGINE_COMPONENT(ForceLayoutRebuild)
 public:
  engine::Ref<engine::RectTransform> content;

  void OnEnable() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App