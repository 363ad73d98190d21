#pragma once
// "Save your character?": save runs the opener's action and stays open, the
// cross only closes, cancel runs the opener's cancel action and then the
// whole back handling (leaving the scene). The back key closes it and goes
// on to the next back handler as well.
#include <functional>

#include "foundation/screens/SimpleScreen.h"

namespace Game::inline Foundation {

class CharacterSave : public SimpleScreen {
  ENGINE_COMPONENT(CharacterSave)
 public:
  engine::Ref<engine::Button> saveButton;
  engine::Ref<engine::Button> cancelButton;
  std::function<void()> callBack;
  std::function<void()> cancelCallBack;

  void Init() override;
  bool OnBack() override;
  void SerializeFields(engine::Fields& f) override;

  void OnSave();
  void OnCancel();
  void OnCrossButton();
};

}  // namespace Game::Foundation