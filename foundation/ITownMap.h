#pragma once
// The town map's controller as the game manager sees it; the controller
// registers itself with the manager when the town map starts.
namespace Game::inline Foundation {

class ITownMap {
 public:
  virtual ~ITownMap() = default;

  // The back key on the town map (zooms out, or asks whether to exit).
  virtual void OnBack() = 0;
  // True while zoomed in; the back button shows only then.
  virtual bool IsEnteredPlayMode() const = 0;
};

}  // namespace Game::Foundation