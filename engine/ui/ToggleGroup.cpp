/*
 * Keeps a list of enabled toggles and switches the others off when one reports that it is on.
 * Toggle::Set calls in here and is called back for each toggle switched off, so the loops run over
 * copies: listeners may enable, disable or regroup toggles meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::RegisterToggle(Toggle* t) {
  // Ignoring duplicates lets SetGroup and OnEnable both register the same toggle.
  if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  const auto copy = toggles_;
  for (Toggle* t : copy) {
    if (t == on || !t->isOn()) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool was = allowSwitchOff;
  // Lifted for the loop, or the last toggle on would find no other on and turn itself back on.
  allowSwitchOff = true;
  const auto copy = toggles_;
  for (Toggle* t : copy) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = was;
}

void ToggleGroup::SerializeFields(Fields& f) {
  Component::SerializeFields(f);
  f("allowSwitchOff", allowSwitchOff);
}

}  // namespace engine
