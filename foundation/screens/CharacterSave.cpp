#include "foundation/screens/CharacterSave.h"

#include "foundation/GameManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Game::inline Foundation {

void CharacterSave::Init() {
  // The close button is the cross.
  SimpleScreen::Init();
  OnClick(saveButton.get(), [this] { OnSave(); });
  OnClick(cancelButton.get(), [this] { OnCancel(); });
}

void CharacterSave::OnSave() {
  if (auto cb = callBack) cb();
}

void CharacterSave::OnCrossButton() { Close(); }

void CharacterSave::OnCancel() {
  if (auto cb = cancelCallBack) cb();
  // Goes through the screen's own back first, which closes it.
  if (GameManager* gm = GameManager::GetOrCreate()) gm->OnBack();
}

bool CharacterSave::OnBack() {
  Close();
  return false;
}

void CharacterSave::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("saveButton", saveButton);
  f.ref("cancelButton", cancelButton);
}

}  // namespace Game::Foundation