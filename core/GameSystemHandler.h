#pragma once
// Play mode: brings the character palette into the room, keeps the palette
// objects placed here, restores and saves the room's fixed scene items, and
// thins out and saves the characters when the room is left.
#include <string>
#include <vector>

#include "core/ISystemHandler.h"
#include "engine/core/Object.h"

namespace Game {
class AnimationPalette;
class CharacterPalette;
class ISystemTab;
class Mannequin;
class PaletteObject;
}  // namespace Game

namespace Core {

class IObject;

class GameSystemHandler : public ISystemHandler {
 public:
  // Preview-body templates garments show while dragged (filled at load).
  engine::Ref<Game::Mannequin> mannequin;
  engine::Ref<Game::Mannequin> babyMannequin;
  engine::Ref<Game::Mannequin> petWearableMannequin;
  // The palette objects placed in this room, as the scene tab delivered them.
  std::vector<engine::Ref<Game::PaletteObject>> paletteObjects;
  // Fixed scene items (in the scene itself), saved under "SceneItems".
  std::vector<engine::Ref<IObject>> sceneItems;
  engine::Ref<Game::CharacterPalette> palette;
  engine::Ref<Game::AnimationPalette> animationPalette;
  Game::ISystemTab* Tab = nullptr;

  engine::Routine OnSceneLoaded(nlohmann::json configData, nlohmann::json sceneData) override;
  engine::Routine OnSceneUnload(nlohmann::json* data) override;
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  engine::Routine OnEnter(ISystemHandler* prev) override;
  engine::Routine OnExit(ISystemHandler* next) override;
  void InitIEntity(IEntity* iEntity) override;

  // Called by the character palette once it has built the room's tab.
  void SetCharacterPalette(Game::ISystemTab* tab, Game::CharacterPalette* palette);
  // Keeps at most kMaxPaletteObjects placed palette objects, standing
  // adults going first.
  void RemoveExtraCharacters();
  void SaveCharacterData();
  void SaveSceneObjectsData(nlohmann::json& data);
  void HidePalette();
  // The back key: an open character palette closes and keeps the key.
  bool OnBack();
  // A tap on the empty room: an open character palette closes (not while
  // the tutorial runs).
  void OnEmptySpaceTap();
  void ToggleCharacterPalette();
  void ToggleAnimationPalette();

  static constexpr int kMaxPaletteObjects = 10;
};

}  // namespace Core
