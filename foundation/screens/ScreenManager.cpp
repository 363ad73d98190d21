/*
 * Creates screens by name from a registry and tracks the current one. The first registry to run
 * Init becomes the shared instance, and until then LoadScreen returns null and SetScreen does
 * nothing. LoadScreen only instantiates and initialises a screen; the caller hands the result to
 * SetScreen, which runs the exit and enter hooks and has the game manager adjust the canvas.
 */
#include "foundation/screens/ScreenManager.h"

#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/screens/UIScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

namespace Game::inline Foundation {

namespace {
std::shared_ptr<ScreenManager>& Slot() {
  static std::shared_ptr<ScreenManager> s;
  return s;
}
// The registry lives in the asset cache; the instance keeps it alive.
ScreenManager* g_instance = nullptr;

// The flag lasts for the whole process, so repeated Init calls add one hook. The hook captures
// nothing and therefore does not depend on a particular registry.
void EnsureResetHook() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::World::Get().AddResetHook([] { ScreenManager::ResetInstance(); });
}
}  // namespace

void ScreenManager::ResetInstance() {
  // Cleared before the slot lets go, so code run by that release cannot reach the registry through
  // Instance.
  g_instance = nullptr;
  Slot().reset();
  FirstScreenLoaded = false;
}

ScreenManager* ScreenManager::Instance() { return g_instance; }

UIScreen* ScreenManager::Current() { return g_instance ? g_instance->CurrentScreen.get() : nullptr; }

void ScreenManager::Init(engine::Canvas* canvas) {
  EnsureResetHook();
  // A second registry does not take over while an instance is set; it just records its own canvas.
  if (!g_instance) {
    g_instance = this;
    // Held here too, so the registry outlives a release of unused assets.
    Slot() = weak_from_this().lock();
  }
  _canvas = canvas;
}

UIScreen* ScreenManager::LoadScreen(const std::string& name) {
  ScreenManager* self = g_instance;
  if (!self) return nullptr;
  const ScreenTuple* entry = nullptr;
  // FromJSON keeps repeated names, so the first entry in list order is the one used.
  for (const ScreenTuple& t : self->screens)
    if (t.name == name) {
      entry = &t;
      break;
    }
  if (!entry) return nullptr;
  UIScreen* tpl = AssetLoader::LoadAssetByGUID<UIScreen>(entry->guid);
  engine::Canvas* canvas = self->_canvas.get();
  if (!tpl || !canvas) return nullptr;
  UIScreen* screen = engine::Instantiate(tpl, canvas->transform());
  if (!screen) return nullptr;
  // Placed before Init runs, so a screen can still choose its own position there, as
  // PermissionScreen does by moving itself last.
  screen->transform()->SetAsFirstSibling();
  screen->Init();
  return screen;
}

void ScreenManager::SetScreen(UIScreen* nextScreen) {
  ScreenManager* self = g_instance;
  if (!self) return;
  UIScreen* current = self->CurrentScreen.get();
  // Setting the current screen again runs no hooks, and neither does null when there is no current
  // screen.
  if (nextScreen == current) return;
  if (current) current->OnExit(nextScreen);
  if (nextScreen) {
    // The canvas is set up only when going from no screen to one. For the sequence A, B, null, C
    // it happens at A and C.
    if (!FirstScreenLoaded) {
      if (GameManager* gm = GameManager::Find()) gm->SetCanvasForScreen();
      FirstScreenLoaded = true;
    }
    nextScreen->OnEnter(current);
  } else {
    FirstScreenLoaded = false;
    if (GameManager* gm = GameManager::Find()) gm->ResetCanvasForEmptyScreen();
  }
  // Updated last, so Current still gives the old screen while OnExit and OnEnter run.
  self->CurrentScreen = nextScreen;
}

bool ScreenManager::OnBack() {
  UIScreen* current = Current();
  return current ? current->OnBack() : false;
}

void ScreenManager::UIUpdate() {
  if (UIScreen* current = CurrentScreen.get()) current->UIUpdate();
}

void ScreenManager::FromJSON(const nlohmann::json& node, const std::string& source) {
  screens.clear();
  const auto it = node.is_object() ? node.find("screens") : node.end();
  if (it == node.end() || !it->is_array()) {
    engine::Log::Warning("Screen registry " + source + " has no \"screens\" list");
    return;
  }
  for (const auto& e : *it) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      engine::Log::Warning("Screen registry " + source + ": an entry without a name was skipped");
      continue;
    }
    ScreenTuple t;
    t.name = e["name"].get<std::string>();
    // An entry without a guid is kept, so its name is still found by LoadScreen.
    if (auto g = e.find("guid"); g != e.end() && g->is_string()) t.guid = g->get<std::string>();
    screens.push_back(std::move(t));
  }
}

}  // namespace Game::Foundation
