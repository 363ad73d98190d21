/*
 * Offers the privacy options form through a button that is present only while the consent SDK
 * requires it. Start hides the object or attaches the click, and the requirement is checked again
 * after each form.
 */
#include "services/ads/UmpPrivacyButton.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsHandler.h"

namespace Game::inline Services {

void UmpPrivacyButton::Awake() { privacyButton = GetComponent<engine::Button>(); }

void UmpPrivacyButton::Start() {
  if (AdsHandler::Sdk().privacyOptionsRequirement() != PrivacyOptionsRequirement::Required) {
    gameObject()->SetActive(false);
    return;
  }
  if (engine::Button* b = privacyButton.get()) b->onClick.AddListener([this] { ShowPrivacyOptionsForm(); });
}

void UmpPrivacyButton::ShowPrivacyOptionsForm() {
  engine::Log::Info("Showing privacy options form using button.");
  engine::Ref<UmpPrivacyButton> self(this);
  // The button may be destroyed while the form is open; an error is still logged then, but nothing
  // else is touched.
  AdsHandler::Sdk().ShowPrivacyOptionsForm([self](AdResult error) {
    if (error) engine::Log::Error("Error showing privacy options form with error: " + error->message);
    UmpPrivacyButton* button = self.get();
    if (!button) return;
    // Read afresh, even after an error, as the requirement may have changed since Start.
    const bool required = AdsHandler::Sdk().privacyOptionsRequirement() == PrivacyOptionsRequirement::Required;
    if (engine::Button* b = button->privacyButton.get()) b->SetInteractable(required);
    button->gameObject()->SetActive(required);
  });
}

}  // namespace Game::Services
