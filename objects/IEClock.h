#pragma once
// A clock showing the device time as "H:M" (24 hours, no padding): on a text
// label where there is one, and in the room with digit pictures (rooms draw
// no text).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Game::inline Objects {

class DigitDisplay;

class IEClock : public engine::Component {
  ENGINE_COMPONENT(IEClock)
 public:
  engine::Ref<engine::Text> timer;
  engine::Ref<DigitDisplay> display;

  void Start() override;
  void FixedUpdate() override;
  const std::string& Shown() const { return shown_; }

  void SerializeFields(engine::Fields& f) override;

 private:
  std::string shown_;
};

}  // namespace Game::Objects
