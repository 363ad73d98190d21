#pragma once
// Base of the wear records of the human kinds: set up once with the owner.
namespace Game::inline Characters {

class PaletteObject;

class WearablesData_Base {
 public:
  virtual ~WearablesData_Base() = default;
  // False until UpdateHandlers has run; nothing clears it.
  bool initialized = false;
  // Sets up every handler with the owner (pending items go on).
  virtual void UpdateHandlers(PaletteObject* character) = 0;
};

}  // namespace Game::Characters