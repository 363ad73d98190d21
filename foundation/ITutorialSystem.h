#pragma once
// The guided tutorial as the game manager sees it; the tutorial component
// implements it and the manager makes it from its template.
namespace Game::inline Foundation {

class ITutorialSystem {
 public:
  virtual ~ITutorialSystem() = default;

  // While true the back key goes nowhere.
  virtual bool IsGameTutorialActive() const = 0;
};

}  // namespace Game::Foundation