/*
 * Flips an on/off value on click, shows it through the graphic's alpha and keeps it in step with
 * an optional ToggleGroup. A toggle is registered with its group while enabled, and must register
 * before it announces that it is on.
 */
#include "engine/ui/Toggle.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
  // The group holds plain pointers, so the toggle has to take itself out.
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

Graphic* Toggle::graphic() const { return graphic_.get(); }

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g && ExecuteEvents::Listening(g) && isActiveAndEnabled();
  // Stored before the group is asked. When B turns on while A is on, A's own Set(false) finds B
  // through AnyTogglesOn and may go off; A's listeners therefore run before B's.
  isOn_ = on;
  if (grouped) {
    if (isOn_) {
      g->NotifyToggleOn(this, notify);
    } else if (!g->allowSwitchOff && !g->AnyTogglesOn()) {
      isOn_ = true;  // the group needs one on
      return;
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) {
    Color t = g->tintColor();
    // Only alpha changes, so the tint's colour survives.
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTintColor(t);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, true);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SerializeFields(Fields& f) {
  Selectable::SerializeFields(f);
  f("isOn", isOn_);
  f.ref("graphic", graphic_);
  f.ref("group", group_);
}

}  // namespace engine
