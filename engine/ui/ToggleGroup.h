#pragma once
// Makes its toggles mutually exclusive: turning one on turns the others off.
// Unless allowSwitchOff is set, the one that is on cannot be turned off.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)
 public:
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

  // Called by Toggle.
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool sendCallback);

  void SerializeFields(Fields& f) override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
