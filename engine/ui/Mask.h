#pragma once
// Clips the children of its object to its rect. The object's own graphic is
// drawn only when showMaskGraphic is on (it still takes pointer hits).
// Rotated masks clip to the screen box around them.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
  ENGINE_COMPONENT(Mask)
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
  void SerializeFields(Fields& f) override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
