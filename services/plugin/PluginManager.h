#pragma once
// The app services' composition root. The game manager starts it once with
// Init; everything else reaches the services through Instance(). Instance()
// is never null, so code that runs before Init (or in a test without a game
// manager) still gets working, default-only services; IsReady tells the two
// apart.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Signal.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/moreapps/MoreAppsThumb.h"
#include "services/plugin/PlayerInfo.h"
#include "services/plugin/PluginHost.h"
#include "services/plugin/UIManager.h"
#include "services/rateus/VuzozaRazAraz.h"

namespace engine {
class Canvas;
class Component;
}  // namespace engine

namespace Game::inline Services {

class PluginResources;

class PluginManager {
 public:
  static PluginManager* Instance();

  // In order: starts the analytics module on `host` (in the background),
  // builds localisation, the dialogs, cross-promotion and the player record,
  // creates the persistent "VuzozaRazAraz" object, sets IsReady and raises
  // OnInitialize. Without an analytics module the remote defaults apply.
  void Init(engine::Component* host, PluginResources* resources);

  // Raised once at the end of Init.
  static inline engine::Signal<> OnInitialize;

  bool IsReady = false;
  // True once the remote values (or, when they cannot be had, the defaults)
  // are applied.
  bool IsRemoteConfigInitialised = false;
  // Remote configuration values, with their defaults until fetched.
  static inline bool IsCountryChina = false;
  bool IsCountryRussia = false;
  std::string UnderConstructionValue = kUnderConstructionDefault;
  static constexpr const char* kUnderConstructionDefault = RemoteConfigKeys::UnderConstructionDefault;

  PluginResources* Resources() const { return resources_.get(); }
  // The component the services run their routines on (the game manager).
  engine::Component* Host() const { return hostComponent_.get(); }
  // The first UI canvas of the loaded scenes, or null.
  static engine::Canvas* FetchCanvas();

  // The app shell's side; null until the game manager registers.
  PluginHost* AppHost() const { return appHost_; }
  void SetHost(PluginHost* host) { appHost_ = host; }

  // The analytics and remote-configuration module (may be emptied to run
  // without one).
  std::unique_ptr<Game::AnalyticsManager> analyticsManager = std::make_unique<Game::AnalyticsManager>();
  Game::AnalyticsManager* AnalyticsManager() const { return analyticsManager.get(); }

  std::unique_ptr<LocalizationManager> Localization = std::make_unique<LocalizationManager>();
  std::unique_ptr<UIManager> UI = std::make_unique<UIManager>();
  std::unique_ptr<Game::MoreAppsThumb> MoreAppsThumb = std::make_unique<Game::MoreAppsThumb>();
  Game::PlayerInfo* PlayerInfo = nullptr;  // set by Init
  engine::Ref<Game::VuzozaRazAraz> VuzozaRazAraz;

 private:
  engine::Ref<PluginResources> resources_;
  engine::Ref<engine::Component> hostComponent_;
  PluginHost* appHost_ = nullptr;
};

}  // namespace Game::Services