#pragma once
// Toggles of which exactly one is on: switching another on turns the current
// one off, and switching the current one off turns it back on.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Toggle;
}

namespace Game::inline App {

class RadioToggleGroup : public engine::Component {
  ENGINE_COMPONENT(RadioToggleGroup)
 public:
  std::vector<engine::Ref<engine::Toggle>> toggles;
  engine::Ref<engine::Toggle> currentOn;

  void SetCurrentToggle(engine::Toggle* toggle);

  void Awake() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void OnToggleChanged();
  bool settling_ = false;
};

}  // namespace Game::App