#pragma once
// A building's yes/no question ("Reset?"), with the building's picture.
#include <functional>
#include <memory>
#include <string>

#include "foundation/screens/UIScreen.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Game::inline App {

class BuildingEditScreen : public UIScreen {
  ENGINE_COMPONENT(BuildingEditScreen)
 public:
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Image> buildingImage;
  std::function<void()> yesCallback;

  void Init() override;
  void UIUpdate() override {}
  void OnEnter(UIScreen* /*previous*/) override {}
  void SetData(std::shared_ptr<engine::Sprite> sprite, const std::string& description, std::function<void()> callback);
  // Runs the callback, then closes.
  void OnYes();
  void OnNo();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::App