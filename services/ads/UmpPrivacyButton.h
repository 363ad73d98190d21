#pragma once
// A button that opens the consent SDK's privacy-options form. It hides
// itself unless the SDK reports the options as required.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Game::inline Services {

class UmpPrivacyButton : public engine::Component {
  ENGINE_COMPONENT(UmpPrivacyButton)
 public:
  engine::Ref<engine::Button> privacyButton;

  void Awake() override;
  void Start() override;
  void ShowPrivacyOptionsForm();
};

}  // namespace Game::Services