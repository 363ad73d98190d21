#pragma once
// Play mode: brings the character palette into the room, keeps the palette
// objects placed here, restores and saves the room's fixed scene items, and
// thins out and saves the characters when the room is left.
#include <string>
#include <vector>

#include "characters/ICharacterPaletteHost.h"
#include "core/ISystemHandler.h"
#include "engine/core/Object.h"

namespace Core {
class IObject;
class InteractiveSystem;
}

namespace Game::inline Characters { class AnimationPalette; }
namespace Game::inline Characters { class CharacterPalette; }
namespace Game::inline Characters { class ISystemTab; }
namespace Game::inline Characters { class Mannequin; }
namespace Game::inline Characters { class PaletteObject; }
namespace Game::inline Creators {


class GameSystemHandler : public Core::ISystemHandler, public ICharacterPaletteHost {
 public:
  // Preview-body templates garments show while dragged (filled at load).
  engine::Ref<Mannequin> mannequin;
  engine::Ref<Mannequin> babyMannequin;
  engine::Ref<Mannequin> petWearableMannequin;
  // The palette objects placed in this room, as the scene tab delivered them.
  std::vector<engine::Ref<PaletteObject>> paletteObjects;
  // Fixed scene items (in the scene itself, the room's "sceneItems"), saved
  // under "SceneItems".
  std::vector<engine::Ref<Core::IEntity>> sceneItems;
  bool WritesRecordOf(const Core::IEntity* entity) const override;
  engine::Ref<CharacterPalette> palette;
  engine::Ref<AnimationPalette> animationPalette;
  ISystemTab* Tab = nullptr;

  engine::Routine OnSceneLoaded(nlohmann::json configData, nlohmann::json part) override;
  engine::Routine OnSceneUnload(nlohmann::json* part) override;
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  engine::Routine OnEnter(Core::ISystemHandler* prev) override;
  engine::Routine OnExit(Core::ISystemHandler* next) override;
  void InitIEntity(Core::IEntity* iEntity) override;
  void SerializeFields(engine::Fields& f) override;
  void SaveOnPause(nlohmann::json& part) override;
  Core::IObject* Palette() const override;
  Mannequin* MannequinTemplate(bool baby) const override { return baby ? babyMannequin.get() : mannequin.get(); }
  Mannequin* PetMannequinTemplate() const override { return petWearableMannequin.get(); }
  CharacterPalette* ScenePalette() const override { return palette.get(); }

  std::vector<engine::Ref<PaletteObject>>& PaletteObjects() override { return paletteObjects; }
  void SetCharacterPalette(ISystemTab* tab, CharacterPalette* palette) override;
  // Keeps at most kMaxPaletteObjects placed palette objects, standing
  // adults going first.
  void RemoveExtraCharacters();
  void SaveCharacterData();
  void SaveSceneObjectsData(nlohmann::json& part);
  void HidePalette() override;
  // The back key: an open character palette closes and keeps the key.
  bool OnBack() override;
  // A tap on the empty room: an open character palette closes (not while
  // the tutorial runs).
  void OnEmptySpaceTap() override;
  void ToggleCharacterPalette() override;
  void ToggleAnimationPalette() override;

  static constexpr int kMaxPaletteObjects = 10;

 private:
  engine::Routine BringInAnimationPalette(engine::Ref<Core::InteractiveSystem> room, nlohmann::json configData);
};

}  // namespace Game::Creators