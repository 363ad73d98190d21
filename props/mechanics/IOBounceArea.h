#pragma once
// A fixed zone of the playground: a ball dropped into it starts bouncing
// between its side walls, on its floor line, at its depth.
#include "core/IObject.h"

namespace Game::inline Props {

class IOBounceArea : public Core::IObject {
  ENGINE_COMPONENT(IOBounceArea)
 public:
  // The z a ball bounces at here.
  float zValue = 0;
  // Local x of the zone's side walls.
  float leftBoundary = -2;
  float rightBoundary = 2;

  void Init() override;
  // Takes a ball whose bottom is above the zone's bottom and sets it bouncing.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // The zone is never dragged.
  Core::IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  Core::IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props