#pragma once
// The app's own terms-and-privacy consent. The stored key's mere presence
// records consent; its value is only the date of acceptance.
namespace Game {

struct ConsentDialog {
  static constexpr const char* CONSENT_AGREEMENT = "CONSENT_AGREEMENT";

  // Accepted before, or the ad SDK runs a consent form of its own.
  static bool IsConsentAgreed();
  // Stores the consent and saves the preferences at once.
  static void AcceptedTermsAndConditions();
};

}  // namespace Game
