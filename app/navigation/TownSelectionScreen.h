#pragma once
// The custom town's slots: at start each slot gets the building that
// "building.json" names for it; an edit mode makes the slots untouchable and
// dims the background. An empty slot tapped opens the building popup.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Core {
class InteractiveSystem;
}

namespace Game::inline Foundation { class TownSelectorScriptable; }
namespace Game::inline App {

class TownBuildingSelector;

class TownSelectionScreen : public engine::Component {
  ENGINE_COMPONENT(TownSelectionScreen)
 public:
  static constexpr float kTintDuration = 1.5f;

  std::shared_ptr<TownSelectorScriptable> data;
  std::vector<engine::Ref<TownBuildingSelector>> townBuildingSelectors;
  nlohmann::json node = nlohmann::json::object();
  std::vector<std::string> placedBuildings;
  engine::Ref<engine::Button> buildingEditBtn;
  std::shared_ptr<engine::Sprite> editSprite, doneSprite;
  engine::Ref<engine::Image> buildingEditImage;
  engine::Ref<engine::Transform> bgSpriteParent;
  bool editMode = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> bgSpritesRenderers;
  engine::Ref<Core::InteractiveSystem> iSystem;
  engine::Ref<engine::AudioSource> audioPlayer;
  engine::RoutineHandle BgSpriteCoroutine;

  void AddData(const std::string& sceneName);
  void RemoveData(const std::string& sceneName);
  const std::vector<std::string>& GetBuildingData() const { return placedBuildings; }
  // The edit button.
  void BuildingsEditMode();
  void ToggleBuildingEditBtn() { BuildingsEditMode(); }
  // Opens the building popup for the slot; a choice is placed on it.
  void OpenBuildingPopup(TownBuildingSelector* slot);

  void Start() override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine TintBackground(engine::Color target);
};

}  // namespace Game::App