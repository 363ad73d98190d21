#include "engine/app/FramePacer.h"

namespace engine {

FramePacer::FramePacer(double hz)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (hz > 0 ? hz : 60.0)))) {}

FramePacer::Clock::duration FramePacer::Wait(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  next_ += period_;
  if (next_ <= now) {
    next_ = now;  // late: no burst of frames to catch up
    return Clock::duration::zero();
  }
  return next_ - now;
}

}  // namespace engine
