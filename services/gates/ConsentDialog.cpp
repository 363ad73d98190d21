/*
 * Records acceptance of the terms in the player preferences and opens the two documents behind a
 * parental question. Awake wires the buttons; confirming leads to AcceptedTermsAndConditions,
 * which writes the key that IsConsentAgreed looks for and then runs the action. The action
 * therefore has to be set before the user confirms, and whatever it runs already finds the consent
 * stored.
 */
#include "services/gates/ConsentDialog.h"

#include "library/DateTimeExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsHandler.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"

namespace Game::inline Services {

bool ConsentDialog::IsConsentAgreed() {
  return engine::PlayerPrefs::HasKey(CONSENT_AGREEMENT) || AdsHandler::consentStatus() != ConsentStatus::NotRequired;
}

void ConsentDialog::StoreConsent() {
  engine::PlayerPrefs::SetString(CONSENT_AGREEMENT,
                                 Library::DateTimeExtension::ToString(Library::DateTimeExtension::Now()));
  engine::PlayerPrefs::Save();
}

void ConsentDialog::Awake() {
  if (engine::Button* b = confirm.get()) b->onClick.AddListener([this] { AcceptedTermsAndConditions(); });
  if (engine::Button* b = privacyPolicyButton.get()) b->onClick.AddListener([this] { OpenPrivacyPolicyLink(); });
  if (engine::Button* b = termsOfServiceButton.get()) b->onClick.AddListener([this] { OpenTermsOfServicesLink(); });
}

void ConsentDialog::AcceptedTermsAndConditions() {
  // The object lives on for a second after acceptance, so this flag keeps a repeated call from
  // running the action twice.
  if (accepted_) return;
  accepted_ = true;
  StoreConsent();
  if (auto a = action) a();
  gameObject()->SetActive(false);
  engine::Destroy(gameObject(), 1.0f);
}

void ConsentDialog::OpenPrivacyPolicyLink() {
  // The lambda captures nothing, so the answer can arrive after this dialog is gone; a refused
  // gate opens nothing.
  PluginManager::Instance()->UI->ShowParentalDialog([](bool passed) {
    if (passed) engine::Application::OpenURL(ZembraPluginConfig::PRIVACY_POLICY_URL());
  });
}

void ConsentDialog::OpenTermsOfServicesLink() {
  PluginManager::Instance()->UI->ShowParentalDialog([](bool passed) {
    if (passed) engine::Application::OpenURL(ZembraPluginConfig::TERMS_OF_SERVICE_URL());
  });
}

void ConsentDialog::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f.ref("confirm", confirm);
  f.ref("privacyPolicyButton", privacyPolicyButton);
  f.ref("termsOfServiceButton", termsOfServiceButton);
}

}  // namespace Game::Services
