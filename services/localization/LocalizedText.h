#pragma once
// Localises the text label on its own object once, when it starts; the text
// authored in the scene is the default.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Fields;
}

namespace Game::inline Services {

class LocalizedText : public engine::Component {
  ENGINE_COMPONENT(LocalizedText)
 public:
  std::string textId;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Services