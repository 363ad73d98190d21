#pragma once
// The popup screen registry (a data table: {"screens": [{"name", "guid"}]})
// and the one current screen. Screens are made under the game manager's
// persistent canvas, so an open screen outlives a scene change.
//
//   if (UIScreen* s = ScreenManager::LoadScreen("SettingMenu")) ScreenManager::SetScreen(s);
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/screens/ScreenTuple.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

namespace Game::inline Foundation {

class UIScreen;

class ScreenManager : public TableAssetWithPreBuild, public std::enable_shared_from_this<ScreenManager> {
 public:
  std::vector<ScreenTuple> screens;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<UIScreen> CurrentScreen;

  // The first registry initialised becomes the instance; the canvas is
  // stored on every call.
  void Init(engine::Canvas* canvas);
  // Makes the named screen under the canvas (drawn beneath the canvas's other
  // children) and runs its Init; not yet current. Null for an unknown name
  // or a template that does not load.
  static UIScreen* LoadScreen(const std::string& name);
  static void SetScreen(UIScreen* nextScreen);
  // The current screen's answer; false when none is open.
  static bool OnBack();
  // Ticks the current screen.
  void UIUpdate();

  static ScreenManager* Instance();
  static UIScreen* Current();
  // Whether a screen is open since the last time none was.
  static inline bool FirstScreenLoaded = false;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;

  // Forgets the registry in use (a fresh world).
  static void ResetInstance();
};

}  // namespace Game::Foundation