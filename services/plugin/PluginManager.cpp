/*
 * Holds the one PluginManager of a run and wires its services together. Instance builds it on
 * first use with its default members, and Init later swaps in services tied to the given resources
 * and host. The slot is emptied when the world resets, so the manager must be fetched again after
 * that.
 */
#include "services/plugin/PluginManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "services/plugin/PluginResources.h"

namespace Game::inline Services {

namespace {
std::unique_ptr<PluginManager>& Slot() {
  static std::unique_ptr<PluginManager> instance;
  return instance;
}
}  // namespace

PluginManager* PluginManager::Instance() {
  if (!Slot()) {
    static bool hooked = false;
    // The flag outlives the manager: the slot is filled again after a reset, but the hook must not
    // be added twice.
    if (!hooked) {
      hooked = true;
      // A fresh world is a fresh run: services start again unready.
      engine::World::Get().AddResetHook([] { Slot().reset(); });
    }
    Slot() = std::make_unique<PluginManager>();
  }
  return Slot().get();
}

engine::Canvas* PluginManager::FetchCanvas() {
  for (engine::Canvas* c : engine::Canvas::All())
    if (c && c->isRootCanvas()) return c;
  return nullptr;
}

void PluginManager::Init(engine::Component* host, PluginResources* resources) {
  resources_ = resources;
  hostComponent_ = host;
  if (analyticsManager) {
    analyticsManager->OnLoaded();
    if (host) host->StartCoroutine(analyticsManager->Init());
  } else {
    // Nothing would ever fetch: whoever waits for the remote values gets
    // the defaults at once.
    Game::AnalyticsManager::ApplyDefaults("there is no analytics module");
  }
  // These replace the members built with the manager, so raw pointers to the earlier objects
  // dangle from here on.
  Localization = std::make_unique<LocalizationManager>(resources);
  UI = std::make_unique<UIManager>();
  MoreAppsThumb = std::make_unique<Game::MoreAppsThumb>();
  PlayerInfo = PlayerInfo::GetPlayerInfo();
  if (!VuzozaRazAraz) {
    engine::SceneObject* obj = engine::SceneObject::Create("VuzozaRazAraz");
    VuzozaRazAraz = obj->AddComponent<Game::VuzozaRazAraz>();
    obj->DontDestroyOnLoad();
  }
  // Set before the signal is raised, so listeners already see the services as ready.
  IsReady = true;
  engine::Log::Info("PluginManager: services ready");
  OnInitialize.Invoke();
}

}  // namespace Game::Services
