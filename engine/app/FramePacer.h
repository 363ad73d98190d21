#pragma once
// Paces the window's frame loop at the display's refresh, so a window with
// no vsync (a virtual display, some drivers) does not spin a core. Frames
// aim at a steady beat; a frame that runs late starts the beat again instead
// of rushing to catch up.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // `hz` frames a second; 60 when not positive.
  explicit FramePacer(double hz);
  // How long to sleep after a frame that ended at `now` (zero when late).
  Clock::duration Wait(Clock::time_point now);
  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace engine
