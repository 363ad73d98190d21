/*
 * Listens to every toggle and, after a change, looks for one that is on besides currentOn;
 * SetCurrentToggle then makes it the current one and switches the rest off. Listeners are added
 * before the initial choice is made, and settling_ keeps the events of that switching from
 * starting another search.
 */
#include "app/ui/RadioToggleGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace Game::inline App {

void RadioToggleGroup::Awake() {
  if (toggles.empty()) return;
  // Held as a Ref so the listener can check that the group still exists.
  engine::Ref<RadioToggleGroup> self(this);
  for (auto& t : toggles)
    if (engine::Toggle* toggle = t.get())
      toggle->onValueChanged.AddListener([self](bool) {
        if (RadioToggleGroup* g = self.get()) g->OnToggleChanged();
      });
  if (!currentOn) SetCurrentToggle(toggles.front().get());
}

void RadioToggleGroup::SetCurrentToggle(engine::Toggle* toggle) {
  // The change events raised here would otherwise pick another toggle that
  // is still on before its turn comes to be switched off.
  settling_ = true;
  currentOn = toggle;
  for (auto& t : toggles)
    if (engine::Toggle* each = t.get()) each->SetIsOn(each == toggle);
  settling_ = false;
}

void RadioToggleGroup::OnToggleChanged() {
  if (settling_) return;
  for (auto& t : toggles) {
    engine::Toggle* each = t.get();
    if (each && each != currentOn.get() && each->isOn()) {
      SetCurrentToggle(each);
      return;
    }
  }
  // No other toggle took over, so the current one was itself switched off.
  if (engine::Toggle* current = currentOn.get(); current && !current->isOn()) current->SetIsOn(true);
}

void RadioToggleGroup::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.refs("toggles", toggles);
  f.ref("currentOn", currentOn);
}

}  // namespace Game::App
