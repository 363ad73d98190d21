#pragma once
// The strip of characters at the bottom of a room in play mode. It slides up
// when opened (the camera rises with it), keeps the character database and
// the room's tab, puts the room's characters back when the room opens and
// writes the character files when it closes.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterPaletteData.h"
#include "characters/palette/ISystemTab.h"
#include "app/PaletteState.h"
#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}  // namespace Core

namespace Game {

class ICharacterPaletteHost;
class PaletteObject;

class CharacterPalette : public Core::IObject {
  ENGINE_COMPONENT(CharacterPalette)
 public:
  // --- authored ---
  float hiddenPositionY = -6.0f;
  float shownPositionY = -3.0f;
  float hiddenCamOffsetY = 0.0f;
  // The camera rises by this much while the strip is open.
  float shownCamOffsetY = 2.4f;
  // The open/close button's look (either may be missing).
  engine::Ref<engine::SpriteRenderer> toggleButton;
  // The button's distance from the right edge of the view, world units: it
  // follows the screen's width so it is never cut off.
  float toggleButtonRightInset = 0.8f;
  std::shared_ptr<engine::Sprite> openSprite;
  std::shared_ptr<engine::Sprite> closeSprite;
  std::string showSound = "Palette Open";
  std::string hideSound = "Palette Close";
  // The puff shown when a character changes clothes (a template path).
  std::string bodyWearSwitchVfx = "prefabs/characters/bodywear/BodyWearSwitchVfx.json";
  // The palette entries of the towns and worlds (the database's categories).
  std::vector<std::shared_ptr<CharacterPaletteData>> data;

  // --- state ---
  Core::Palette::State IsShowing = Core::Palette::State::NA;
  // 0 hidden .. 1 shown; follows IsShowing each frame.
  float visibility = 0;
  float camOffsetY = 0;
  bool isLoading = false;
  CharacterDatabase database;
  std::shared_ptr<ISystemTab> tab;
  // The room's play mode, while the palette is in a room that has one.
  ICharacterPaletteHost* handler = nullptr;
  // The category opened last ("pets" in the pet-shop town).
  std::string selectedCategory;

  engine::Routine OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData);
  void OnSceneUnload();
  bool OnBack();
  void TogglePalette(Core::Palette::State newState);
  void TogglePalette();
  void UpdatePositions();
  // Puts the open/close button near the right edge of the room's camera.
  void LayoutButtons();

  // Stands in for dragging a character out of the strip: makes the
  // character from its asset, puts it at `worldPos` in the room, and joins it
  // to the room's tab and the play-mode handler's list. Null (logged) when
  // the asset yields no palette object or it is already in this room.
  PaletteObject* PlaceCharacter(const std::string& assetGuid, engine::Vector3 worldPos);
  // A character dropped back onto the strip leaves the room.
  void TakeBack(PaletteObject* paletteObject);

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game
