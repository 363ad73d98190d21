#pragma once
// A popup that shows its content and closes from its close button or the back
// key. Plain notices use it as it is; the other screens derive from it.
#include <functional>

#include "foundation/screens/UIScreen.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Fields;
}  // namespace engine

namespace Game::inline Foundation {

class SimpleScreen : public UIScreen {
  ENGINE_COMPONENT(SimpleScreen)
 public:
  engine::Ref<engine::Button> closeButton;

  void Init() override;
  void UIUpdate() override {}
  void OnEnter(UIScreen* /*previous*/) override {}
  void SerializeFields(engine::Fields& f) override;

  // Closes the current screen (the close button's action).
  void Close();

 protected:
  // Adds `action` to a button's clicks; a missing button is skipped.
  static void OnClick(engine::Button* button, std::function<void()> action);
};

// "Do you want to exit?" from the zoomed-out town map: yes quits the app.
class ExitScreen : public SimpleScreen {
  ENGINE_COMPONENT(ExitScreen)
 public:
  engine::Ref<engine::Button> yesButton;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Foundation