#include "services/gates/ConsentDialog.h"

#include "core/library/DateTimeExtension.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/ads/AdsHandler.h"

namespace Game {

bool ConsentDialog::IsConsentAgreed() {
  return engine::PlayerPrefs::HasKey(CONSENT_AGREEMENT) || AdsHandler::consentStatus() != ConsentStatus::NotRequired;
}

void ConsentDialog::AcceptedTermsAndConditions() {
  engine::PlayerPrefs::SetString(CONSENT_AGREEMENT,
                                 Library::DateTimeExtension::ToString(Library::DateTimeExtension::Now()));
  engine::PlayerPrefs::Save();
}

}  // namespace Game
