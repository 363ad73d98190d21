#include "services/ServiceRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/localization/LocalizedText.h"
#include "services/plugin/PluginResources.h"
#include "services/rateus/VuzozaRazAraz.h"

namespace Game {

void RegisterServiceComponents() {
  engine::ComponentRegistry::Register<PluginResources>();
  engine::ComponentRegistry::Register<VuzozaRazAraz>();
  engine::ComponentRegistry::Register<InterstitialAdViewer>();
  engine::ComponentRegistry::Register<LocalizedText>();
}

}  // namespace Game
