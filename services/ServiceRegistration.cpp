/*
 * Adds the service component types to the engine's ComponentRegistry in one flat call, with no
 * condition or state of its own. A new service component needs its own line here before a scene
 * file can name it.
 */
#include "services/ServiceRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BannerAdViewer.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/ads/IronSourceAdViewer.h"
#include "services/ads/UmpPrivacyButton.h"
#include "services/gates/ConsentDialog.h"
#include "services/gates/ParentalGate.h"
#include "services/gates/ParentalGateAge.h"
#include "services/localization/LocalizedText.h"
#include "services/moreapps/MoreAppsVideo.h"
#include "services/plugin/PluginResources.h"
#include "services/rateus/InAppRateUs.h"
#include "services/rateus/VuzozaRazAraz.h"
#include "services/update/InAppUpdateManager.h"

namespace Game::inline Services {

void RegisterServiceComponents() {
  engine::ComponentRegistry::Register<PluginResources>();
  engine::ComponentRegistry::Register<VuzozaRazAraz>();
  // AdsHandler also creates viewers of this type in code with AddComponent, so an instance need
  // not come from a scene file.
  engine::ComponentRegistry::Register<InterstitialAdViewer>();
  engine::ComponentRegistry::Register<AdsHandler>();
  engine::ComponentRegistry::Register<BannerAdViewer>();
  engine::ComponentRegistry::Register<IronSourceAdViewer>();
  engine::ComponentRegistry::Register<UmpPrivacyButton>();
  engine::ComponentRegistry::Register<LocalizedText>();
  engine::ComponentRegistry::Register<ParentalGateAge>();
  engine::ComponentRegistry::Register<ParentalGate>();
  // AnswerText, QuestionText and PGButton have no include under their own names; they arrive
  // through the service headers above, so check for them before dropping an include.
  engine::ComponentRegistry::Register<AnswerText>();
  engine::ComponentRegistry::Register<QuestionText>();
  engine::ComponentRegistry::Register<PGButton>();
  engine::ComponentRegistry::Register<ConsentDialog>();
  engine::ComponentRegistry::Register<InAppRateUs>();
  engine::ComponentRegistry::Register<InAppUpdateManager>();
  engine::ComponentRegistry::Register<MoreAppsVideo>();
}

}  // namespace Game::Services
