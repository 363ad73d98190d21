#pragma once
// A digital clock label showing the device time as "HH : MM" on a twelve-hour
// face, the colon blinking.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace Game::inline Objects {

class TimeClock : public engine::Component {
  ENGINE_COMPONENT(TimeClock)
 public:
  // Seconds before the first reading, then between readings.
  static constexpr float kFirstDelay = 1.0f;
  static constexpr float kInterval = 0.75f;

  engine::Ref<engine::Text> label;
  bool blink = false;

  void Start() override;
  // "0n" below 10, else n.
  static std::string DualNumber(int n);
  // What the clock shows now (also written to the label, when there is one).
  const std::string& Shown() const { return shown_; }
  // Reads the time once and shows it.
  void Tick();

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Run();
  std::string shown_;
};

}  // namespace Game::Objects