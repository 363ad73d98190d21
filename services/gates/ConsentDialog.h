#pragma once
// The app's own terms-and-privacy consent popup. Accepting stores a key whose
// mere presence records consent (its value is only the date); the privacy
// and terms links open behind the parents' gate.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Fields;
}  // namespace engine

namespace Game::inline Services {

class ConsentDialog : public engine::Component {
  ENGINE_COMPONENT(ConsentDialog)
 public:
  static constexpr const char* CONSENT_AGREEMENT = "CONSENT_AGREEMENT";

  // Accepted before, or the ad SDK reports a consent state of its own
  // (anything but "not required").
  static bool IsConsentAgreed();
  // Stores the consent and saves the preferences at once.
  static void StoreConsent();

  // Run on acceptance (may be empty).
  std::function<void()> action;
  engine::Ref<engine::Button> confirm;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Button> termsOfServiceButton;

  void AcceptedTermsAndConditions();
  void OpenPrivacyPolicyLink();
  void OpenTermsOfServicesLink();

  void Awake() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool accepted_ = false;
};

}  // namespace Game::Services