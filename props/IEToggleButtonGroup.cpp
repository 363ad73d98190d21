/*
 * Keeps one current choice by listening to its buttons and switching the previous one off when
 * another is clicked.
 */
#include "props/IEToggleButtonGroup.h"

#include "engine/scene/Fields.h"
#include "props/IOToggleButton.h"

namespace Game::inline Props {

void IEToggleButtonGroup::Init() {
  for (auto& ref : buttonsList) {
    IOToggleButton* b = ref.get();
    if (!b) continue;
    b->buttonGroup = this;
    b->SetISystem(ISystem());
    b->OnButtonClicked.AddListener([this](IOToggleButton* clicked) { UpdateLastClickedButton(clicked); });
  }
  // This comes last so that the buttons already have their group, system and listener when the tap
  // arrives.
  if (clickFirstButtonOnInit) ClickFirstButton();
}

void IEToggleButtonGroup::ClickFirstButton() {
  if (!fetchTapInput) return;
  IOToggleButton* button = firstButton.get();
  if (!button && !buttonsList.empty()) button = buttonsList.front().get();
  if (!button) return;
  // The previous choice goes off before the tap reaches the button.
  UpdateLastClickedButton(button);
  const engine::Vector3 p = button->Position();
  button->OnTap({p.x, p.y}, -1);
}

void IEToggleButtonGroup::UpdateLastClickedButton(IOToggleButton* button) {
  if (!fetchTapInput) return;
  if (IOToggleButton* previous = lastClickedButton.get()) previous->UpdateToggleState(false);
  lastClickedButton = button;
}

// The group keeps its own flag besides telling the buttons, because ClickFirstButton calls OnTap
// directly and has to check it first.
void IEToggleButtonGroup::ToggleTapInput(bool value) {
  fetchTapInput = value;
  for (auto& ref : buttonsList)
    if (IOToggleButton* b = ref.get()) b->ToggleTapInput(value);
}

void IEToggleButtonGroup::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f("clickFirstButtonOnInit", clickFirstButtonOnInit);
  f.ref("firstButton", firstButton);
  f.refs("buttonsList", buttonsList);
}

}  // namespace Game::Props
