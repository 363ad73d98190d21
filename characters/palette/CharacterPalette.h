#pragma once
// The strip at the bottom of a room in play mode. It slides up when opened
// (the camera rises with it), shows one category of characters at a time in
// batches (BatchPaletteContent), hands characters dragged up out of it to the
// room and takes back those dropped on it. It keeps the character database
// and the room's tab, puts the room's characters back when the room opens and
// writes the character files when it closes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/PaletteState.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterPaletteData.h"
#include "characters/palette/ISystemTab.h"
#include "core/IObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
class Sprite;
class Collider2D;
}  // namespace engine

namespace Core {
class InteractiveSystem;
}  // namespace Core

namespace Game::inline Characters {

class BatchPaletteContent;
class ICharacterPaletteHost;
class PaletteObject;

class CharacterPalette : public Core::IObject {
  ENGINE_COMPONENT(CharacterPalette)
 public:
  using State = Core::Palette::State;

  // --- authored ---
  // The open/close button: a sprite with a collider of its own.
  engine::Ref<engine::SpriteRenderer> toggleButton;
  std::shared_ptr<engine::Sprite> paletteVisibleSprite;  // shown while closed
  std::shared_ptr<engine::Sprite> paletteCancelSprite;   // shown while open
  // The category buttons, in the order of categoryTypes.
  std::vector<engine::Ref<engine::SpriteRenderer>> toggleCategoryRect;
  // The category number each button passes to ToggleCharacters.
  std::vector<int> categoryTypes{0, 1, 2, 3, 4, 5, 50};
  engine::Ref<engine::SpriteRenderer> petSceneNode;
  std::shared_ptr<engine::Sprite> selectedSprite;
  std::shared_ptr<engine::Sprite> unselectedSprite;
  float paletteHidePosition = -6.0f;
  float paletteShowPosition = -3.6f;
  float cameraHidePosition = 0.0f;
  float cameraShowPosition = -2.8f;
  engine::Ref<BatchPaletteContent> content;
  // Category number (as text) -> the GUIDs it shows, in order.
  nlohmann::json categories = nlohmann::json::object();
  // The puff shown when a character changes clothes (a template path).
  std::string bodyWearSwitchVfx = "prefabs/characters/bodywear/BodyWearSwitchVfx.json";
  // The palette entries of the towns and worlds (the database's categories).
  std::vector<std::shared_ptr<CharacterPaletteData>> data;
  std::string paletteShowAudio = "sfx_expression palette open";
  std::string paletteHideAudio = "sfx_expression palette close";
  std::string categoryClickAudio = "build subcategory click";
  engine::Vector2 categorySelectSize{1.0f, 1.5f};
  engine::Vector2 categoryUnSelectSize{1.0f, 1.0f};

  // --- state ---
  State IsShowing = State::Hidden;
  // 0 hidden .. 1 shown; follows IsShowing each frame.
  float paletteVisibility = 0;
  float camOffsetY = 0;
  bool isLoading = false;
  int currentCharacterCategoryIndex = -100;
  engine::Ref<engine::SpriteRenderer> lastSelectedSceneNode;
  // The GUIDs of the category shown.
  std::vector<std::string> currentTab;
  CharacterDatabase database;
  std::shared_ptr<ISystemTab> tab;
  // The room's play mode, while the palette is in a room that has one.
  ICharacterPaletteHost* handler = nullptr;

  engine::Routine OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData);
  // Each step runs on its own: a failing one is logged and the rest still
  // run, so one fault never loses every character's record.
  void OnSceneUnload();
  bool OnBack();
  void TogglePalette(State newState);
  void TogglePalette();
  // The category button of `types` was pressed.
  void ToggleCharacters(int types);
  // The GUIDs of a category, duplicates dropped ("SILHOUETTE" heads the
  // creator category 50); unknown categories are empty.
  std::vector<std::string> GetTab(int types) const;
  void SetCurrentTab(std::vector<std::string> guids);
  // Fits the strip, its arrows and its buttons to the camera's width.
  void SetButtonPositions();
  // Stores the shown characters' records and writes the character files.
  void SaveState();
  void UpdatePositions();

  void TransferObjectToCurrentScene(PaletteObject* paletteObject);
  void TransferObjectFromCurrentScene(PaletteObject* paletteObject);
  bool IsObjectInCurrentScene(PaletteObject* paletteObject) const;
  bool IsObjectInCurrentScene(const std::string& preferredGuid) const;
  std::vector<PaletteObject*> GetCharacterLoadedInPalette() const;
  // A character of the room goes back for good (the room's character limit):
  // its record is stored and it is parked. Nothing for one already back in a
  // batch.
  void TakeBack(PaletteObject* paletteObject);
  // True in the tutorial's palette: what it lets out is not recorded.
  virtual bool IsTutorialPalette() const { return false; }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  void OnSelected() override {}
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void OnReleased() override {}
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The button whose collider holds the point: -1 the toggle, 0.. a
  // category button, -2 none.
  int ButtonAt(engine::Vector2 worldPoint) const;

 private:
  void ShowCategory(int index, bool animate);
  void RegisterButtons(bool on);
  // Out of the room's list and tab, its record stored.
  void LeaveRoomRecords(PaletteObject* paletteObject);
  // The press animation of a category button.
  void Bounce(engine::SpriteRenderer* button, bool selected);
  // Each category icon's authored scale.
  std::map<engine::Transform*, engine::Vector3> iconScales_;
  bool pressOnButton_ = false;
  // The view width the strip was last fitted to.
  float laidOutWidth_ = -1;
};

}  // namespace Game::Characters