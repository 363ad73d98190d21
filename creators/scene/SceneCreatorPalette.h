#pragma once
// The build palette along the right edge of a room in build mode. The room
// runtime and the object kinds only need its state (shown or not, and what
// the child last chose), hiding and showing it, its world, and its play /
// build button; the categories and the objects it makes come with the
// build-mode creator work.
#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"
#include "foundation/PaletteState.h"
#include "core/IBuildPalette.h"
#include "core/IObject.h"

namespace Game {

class SceneCreatorPalette : public Core::IObject, public Core::IBuildPalette {
  ENGINE_COMPONENT(SceneCreatorPalette)
 public:
  // The child object whose tap switches between play and build mode.
  static constexpr const char* kToggleButtonName = "PlayBuildToggle";

  Core::Palette::State IsShowing = Core::Palette::State::Visible;
  // What the child last chose with the palette's own buttons (or what the
  // last mode switch left); dragged objects bring the palette back to it.
  Core::Palette::State PreviousToggleState = Core::Palette::State::Visible;
  IslandNames islandName = IslandNames::None;
  TownNames townName = TownNames::Corvel;

  // Sets the current state only; the child's choice stays as it was. Hidden
  // (play mode) leaves only the play / build button on screen and touchable.
  void TogglePalette(Core::Palette::State newState);
  // Keeps the palette against the right edge of the camera it hangs under.
  void LayOut();
  void SetWorld(IslandNames island, TownNames town);
  // The play / build button: switches the room's mode.
  void TogglePaletteButton();
  void MakeRoomForDrag() override;
  void ReturnAfterDrag() override;

  void Init() override;
  void IUpdate() override;
  void OnDestroy() override;
  // Taps on the palette are its own; one on the toggle button switches mode.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

 private:
  engine::Transform* ToggleButton();
  // False when the palette has no main collider.
  bool RememberStripArea();
  // The strip's authored collider, taken before the first hide.
  bool stripAreaKnown_ = false;
  engine::Vector2 stripSize_;
  engine::Vector2 stripOffset_;
};

}  // namespace Game
