#pragma once
// Gives a set of panels the first panel's width and a fixed 1032:488 aspect,
// once the first frame has laid them out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
}

namespace Game::inline App {

class PanelResizer : public engine::Component {
  ENGINE_COMPONENT(PanelResizer)
 public:
  std::vector<engine::Ref<engine::RectTransform>> rects;
  engine::Vector2 _panelSize{1032, 488};

  // Sizes every panel from the first one's width now.
  void Resize();
  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine AfterFirstFrame();
};

}  // namespace Game::App