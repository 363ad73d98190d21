#pragma once
// The tutorial apartment's character palette: its open / close button
// answers only while the running step allows it and then says so; the
// characters it lets out into the room are not recorded, so the tutorial
// leaves nobody behind in the saved room.
#include <string>

#include "characters/palette/CharacterPalette.h"
#include "engine/ui/Signal.h"

namespace Game::inline Tutorial {

class TutorialCharacterPalette : public CharacterPalette {
  ENGINE_COMPONENT(TutorialCharacterPalette)
 public:
  engine::Signal<> togglePaletteEventCallback;
  // The asset GUID of the character the tutorial asks for.
  std::string characterGuid;

  // The open / close button, as the child taps it.
  void TogglePaletteAction();
  void TogglePaletteButtonInputAction(bool on) { togglePaletteInteractable_ = on; }
  bool TogglePaletteButtonInteractable() const { return togglePaletteInteractable_; }
  // The palette's character of that GUID in the shown batch, or null.
  PaletteObject* GetCharacter() const;

  bool IsTutorialPalette() const override { return true; }
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool togglePaletteInteractable_ = false;
};

}  // namespace Game::Tutorial