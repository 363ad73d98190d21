#pragma once
// The guided tutorial as the game manager sees it; the tutorial component
// implements it and the manager makes it from its template.
namespace Game::inline Foundation {

class ITutorialSystem {
 public:
  virtual ~ITutorialSystem() = default;

  // While true the rooms run their tutorial variants.
  virtual bool IsGameTutorialActive() const = 0;
  // The back key while the tutorial runs; true when the tutorial took it.
  virtual bool OnBack() { return false; }
};

}  // namespace Game::Foundation