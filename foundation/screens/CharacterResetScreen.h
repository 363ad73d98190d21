#pragma once
// "Reset this character?": yes runs the opener's action, then both answers
// and the back key close the screen.
#include <functional>

#include "foundation/screens/SimpleScreen.h"

namespace Game::inline Foundation {

class CharacterResetScreen : public SimpleScreen {
  ENGINE_COMPONENT(CharacterResetScreen)
 public:
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> cancelButton;
  std::function<void()> callBack;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;

  void OnReset();
  void OnCancel();
};

}  // namespace Game::Foundation