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
#include "services/localization/LocalizationManager.h"
#include "services/moreapps/MoreAppsThumb.h"
#include "services/plugin/PlayerInfo.h"
#include "services/plugin/UIManager.h"
#include "services/rateus/VuzozaRazAraz.h"

namespace engine {
class Component;
}

namespace Game {

class PluginResources;

class PluginManager {
 public:
  static PluginManager* Instance();

  // Builds the services, creates the persistent "VuzozaRazAraz" object,
  // sets IsReady and raises OnInitialize. `host` runs the background work.
  void Init(engine::Component* host, PluginResources* resources);

  // Raised once at the end of Init.
  static inline engine::Signal<> OnInitialize;

  bool IsReady = false;
  bool IsRemoteConfigInitialised = false;
  // Remote configuration values, with their defaults until fetched.
  static inline bool IsCountryChina = false;
  bool IsCountryRussia = false;
  std::string UnderConstructionValue = kUnderConstructionDefault;
  static constexpr const char* kUnderConstructionDefault = "PzU,IcU,HsD21,PsD30,CsD10,CcD8,SsD30";

  PluginResources* Resources() const { return resources_.get(); }

  std::unique_ptr<LocalizationManager> Localization = std::make_unique<LocalizationManager>();
  std::unique_ptr<UIManager> UI = std::make_unique<UIManager>();
  std::unique_ptr<Game::MoreAppsThumb> MoreAppsThumb = std::make_unique<Game::MoreAppsThumb>();
  Game::PlayerInfo* PlayerInfo = nullptr;  // set by Init
  engine::Ref<Game::VuzozaRazAraz> VuzozaRazAraz;

 private:
  engine::Ref<PluginResources> resources_;
};

}  // namespace Game
