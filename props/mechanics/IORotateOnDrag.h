#pragma once
// A prop with a part that spins: idly, with the distance it is dragged, or
// with the distance it travels while something carries it (a wheel on a
// moving vehicle rolls along).
#include "objects/IOSimple.h"

namespace Game::inline Props {

class IORotateOnDrag : public IOSimple {
  ENGINE_COMPONENT(IORotateOnDrag)
 public:
  // --- authored ---
  engine::Ref<engine::Transform> rotatingObject;
  bool rotateIdle = false;
  float angle = 45;  // idle spin, degrees per second
  bool rotateWhenParentSet = false;
  bool rotateInMoveDirOnDrag = false;
  bool flipRotation = false;

  engine::Vector2 startPos, endPos;

  void Init() override;
  void IUpdate() override;
  void OnMoved(engine::Vector2 moveVector) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Spin(float degrees);
};

}  // namespace Game::Props