#pragma once
// "Clear this slot?" with yes and no; yes closes the screen and runs the
// action it was given.
#include <functional>

#include "foundation/screens/UIScreen.h"

namespace Game::inline App {

class ClearBuildingSlot : public UIScreen {
  ENGINE_COMPONENT(ClearBuildingSlot)
 public:
  std::function<void()> action;

  void YesBtnClick();
  void NoBtnClick();

  void Init() override {}
  void UIUpdate() override {}
  void OnEnter(UIScreen* /*previous*/) override {}
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
};

}  // namespace Game::App