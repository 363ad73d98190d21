#pragma once
// A radio row of toggle buttons: one at a time is the current choice. While
// it takes no taps (during a changing room's swap, say) neither do its buttons.
#include <vector>

#include "core/IEntity.h"

namespace Game::inline Props {

class IOToggleButton;

class IEToggleButtonGroup : public Core::IEntity {
  ENGINE_COMPONENT(IEToggleButtonGroup)
 public:
  // --- authored ---
  bool clickFirstButtonOnInit = false;
  engine::Ref<IOToggleButton> firstButton;
  std::vector<engine::Ref<IOToggleButton>> buttonsList;

  // --- state ---
  engine::Ref<IOToggleButton> lastClickedButton;
  bool fetchTapInput = true;

  void Init() override;
  // Taps the first button (or the first listed) as if the child had.
  void ClickFirstButton();
  // Switches the previous choice off and remembers `button`.
  void UpdateLastClickedButton(IOToggleButton* button);
  void ToggleTapInput(bool value);

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props