/*
 * Handles taps on a button that either flips by itself or belongs to a radio group. A change of
 * state sets isOn and the sprite, then tells the listeners with the tap count, so they already see
 * the new state. While tap input is off, a tap is refused before anything is counted or played.
 */
#include "props/IOToggleButton.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/IEToggleButtonGroup.h"

namespace Game::inline Props {

void IOToggleButton::Init() {
  isStatic = true;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  UpdateToggleState(isOn);
}

Core::IObject* IOToggleButton::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IOToggleButton::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IOToggleButton::OnPointerUp(engine::Vector2, int) { return nullptr; }

bool IOToggleButton::OnTap(engine::Vector2, int) {
  if (!fetchTapInput) return false;
  // Counts the tap on a group's active button too, although that raises no event.
  ++tapData.tapCount;
  if (!buttonGroup) {
    UpdateToggleState(!isOn);
    onClickEvent.Invoke(tapData);
  } else if (!isOn) {
    // Raised while isOn is still false, so its listeners run before this button turns on.
    OnButtonClicked.Invoke(this);
    UpdateToggleState(true);
    onClickEvent.Invoke(tapData);
  }
  // Sounds for every accepted tap, even one that changes nothing.
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(clickAudio, 1.0f);
  return true;
}

void IOToggleButton::UpdateToggleState(bool value) {
  isOn = value;
  engine::SpriteRenderer* r = spriteRenderer.get();
  const std::shared_ptr<engine::Sprite>& look = value ? onState : offState;
  // Without a sprite for the state the old look stays, but isOn has changed all the same.
  if (r && look) r->SetSprite(look);
}

void IOToggleButton::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("spriteRenderer", spriteRenderer);
  f.asset("onState", onState);
  f.asset("offState", offState);
  f.object("tapData", [this](engine::Fields& inner) { tapData.SerializeFields(inner); });
  f.ref("buttonGroup", buttonGroup);
  f("isOn", isOn);
  f("clickAudio", clickAudio);
}

}  // namespace Game::Props
