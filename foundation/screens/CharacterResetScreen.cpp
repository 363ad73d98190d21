/*
 * Wires the two buttons to their answers and ends both through OnBack, so yes differs from no only
 * in running callBack first.
 */
#include "foundation/screens/CharacterResetScreen.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Game::inline Foundation {

void CharacterResetScreen::Init() {
  SimpleScreen::Init();
  OnClick(resetButton.get(), [this] { OnReset(); });
  OnClick(cancelButton.get(), [this] { OnCancel(); });
}

void CharacterResetScreen::OnReset() {
  // Runs a copy, so the handler may replace or clear callBack while it is running.
  if (auto cb = callBack) cb();
  OnBack();
}

void CharacterResetScreen::OnCancel() { OnBack(); }

void CharacterResetScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("resetButton", resetButton);
  f.ref("cancelButton", cancelButton);
}

}  // namespace Game::Foundation
