#pragma once
// An on/off button. On its own a tap flips it; in a group the buttons form a
// radio row: tapping an off button switches the group's previous choice off
// and this one on, tapping the one that is on changes nothing. Every change
// raises onClickEvent with the button's TapData. It is never dragged.
#include <memory>
#include <string>

#include "core/IObject.h"
#include "engine/ui/Signal.h"
#include "props/TapData.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class IEToggleButtonGroup;

class IOToggleButton : public Core::IObject {
  ENGINE_COMPONENT(IOToggleButton)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Sprite> onState;
  std::shared_ptr<engine::Sprite> offState;
  TapData tapData;
  engine::Ref<IEToggleButtonGroup> buttonGroup;
  bool isOn = false;
  std::string clickAudio = "sfx_Sci-fi Button 2";

  // --- state ---
  bool fetchTapInput = true;
  engine::Signal<TapData> onClickEvent;
  engine::Signal<IOToggleButton*> OnButtonClicked;

  void Init() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  // Shows the on or off look; raises nothing.
  void UpdateToggleState(bool value);
  void ToggleTapInput(bool value) { fetchTapInput = value; }

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props