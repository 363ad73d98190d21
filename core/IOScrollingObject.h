#pragma once
// The room's scrolling layer: the object that every touch nobody else took
// falls to, and the source of the camera position the room reads each frame.
// It never moves itself; panning, momentum, floors and auto-scroll come with
// the camera work, this keeps the layer's pointer bookkeeping and its
// starting camera position.
#include <vector>

#include "core/IObject.h"

namespace Core {

class IOScrollingObject : public IObject {
  ENGINE_COMPONENT(IOScrollingObject)
 public:
  bool lockX = false;
  bool lockY = true;
  int pointerId = EMPTY;
  int autoScrollPointerId = EMPTY;
  int multiLevelIndex = 0;
  std::vector<float> multiLevels;
  engine::Vector3 camPosition;
  engine::Vector3 targetPosition;

  void Init() override;
  // The layer is neither an updated object nor a touch listener: the input
  // system offers it every pointer that no object took.
  void OnRegistered() override {}
  void OnUnRegistered() override {}
  bool OnObstructInteractee(IObject*) override { return false; }
  void IUpdate() override {}
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // Scrolls toward a screen border the held finger is near; true when it did.
  virtual bool AutoScroll(engine::Vector2 viewportOffset, int pointerId);
  void StartPanning(float start, float end);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
