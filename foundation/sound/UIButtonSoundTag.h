#pragma once
// Chooses which click a UI button makes (the global listener reads it).
#include "foundation/sound/UISoundManager.h"
#include "engine/core/Component.h"

namespace Game::inline Foundation {

class UIButtonSoundTag : public engine::Component {
  ENGINE_COMPONENT(UIButtonSoundTag)
 public:
  UISoundManager::UIButtonType buttonType = UISoundManager::UIButtonType::Default;

  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    ReadButtonType(f, "buttonType", buttonType);
  }
};

}  // namespace Game::Foundation