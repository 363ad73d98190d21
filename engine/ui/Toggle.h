#pragma once
// An on/off control; clicking flips it. `graphic` (a checkmark) shows only
// while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)
 public:
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Signal<bool> onValueChanged;

  Graphic* graphic() const;
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void SerializeFields(Fields& f) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
