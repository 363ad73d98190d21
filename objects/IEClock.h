#pragma once
// A clock label showing the device time as "H:M" (24 hours, no padding).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Game::inline Objects {

class IEClock : public engine::Component {
  ENGINE_COMPONENT(IEClock)
 public:
  engine::Ref<engine::Text> timer;

  void Start() override;
  void FixedUpdate() override;
  const std::string& Shown() const { return shown_; }

  void SerializeFields(engine::Fields& f) override;

 private:
  std::string shown_;
};

}  // namespace Game::Objects