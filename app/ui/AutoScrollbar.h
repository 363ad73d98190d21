#pragma once
// A scroll view that scrolls itself down and up (1 is the top, 0 the
// bottom), once or forever, pausing at each end.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class ScrollRect;
}

namespace Game::inline App {

class AutoScrollbar : public engine::Component {
  ENGINE_COMPONENT(AutoScrollbar)
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  // Whole runs per second.
  float scrollSpeed = 0.1f;
  float waitTimeAtTop = 1, waitTimeAtBottom = 1;
  bool scrollInfinite = true;
  bool isScrollingDown = true;
  // The scrolling routine has ended (only without scrollInfinite).
  bool Finished() const { return finished_; }

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Begin();
  engine::Routine ScrollTo(float target);
  bool finished_ = false;
};

}  // namespace Game::App