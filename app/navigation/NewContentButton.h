#pragma once
// A button that shows a ready-made building, another picked at random every
// 3 s, and opens the building it shows when pressed (the history then leads
// back to the town map and home). It grows while held.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Game::inline App {

class NewContentButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
  ENGINE_COMPONENT(NewContentButton)
 public:
  struct SceneData {
    std::shared_ptr<engine::Sprite> buildingSprite;
    std::string sceneName;
    IslandNames islandName = IslandNames::None;
    TownNames townName = TownNames::Corvel;
    std::string levelSelectionName = "LevelSelectionScene";
  };
  static constexpr float kChangeInterval = 3;

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Image> buildingImage;
  std::vector<SceneData> sceneList;
  int index = 0;
  std::string levelSelectionName, sceneName;

  void OnTap();
  // The configuration of the entry shown now.
  nlohmann::json GetRandomSceneConfigData() const;

  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override { OnTap(); }
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine ChangePictures();
  void ResizeTo(float w, float h);
  engine::RoutineHandle rotation_;
  engine::TweenPtr sizeTween_;
};

}  // namespace Game::App