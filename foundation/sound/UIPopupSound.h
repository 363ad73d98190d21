#pragma once
// A popup's open and close sounds, played as its object turns on and off.
#include "foundation/sound/UISoundManager.h"
#include "engine/core/Component.h"

namespace Game::inline Foundation {

class UIPopupSound : public engine::Component {
  ENGINE_COMPONENT(UIPopupSound)
 public:
  UISoundManager::UIButtonType openType = UISoundManager::UIButtonType::PopupOpen;
  UISoundManager::UIButtonType closeType = UISoundManager::UIButtonType::PopupClose;

  void OnEnable() override {
    if (UISoundManager* ui = UISoundManager::Instance()) ui->Play(openType);
  }
  void OnDisable() override {
    if (UISoundManager* ui = UISoundManager::Instance()) ui->Play(closeType);
  }
  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    ReadButtonType(f, "openType", openType);
    ReadButtonType(f, "closeType", closeType);
  }
};

}  // namespace Game::Foundation