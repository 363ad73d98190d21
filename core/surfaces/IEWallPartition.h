#pragma once
// An upright divider standing in a room (between two rooms of one scene). An
// object let go on it is pushed out to the side its centre is on; a side
// drawn slanted in the room's perspective pushes it along that face instead.
#include "core/IEntity.h"

namespace Core {

enum class WallDirection { LEFTFACING = 0, RIGHTFACING = 1, FRONTFACING = 2 };

class IEWallPartition : public IEntity {
  ENGINE_COMPONENT(IEWallPartition)
 public:
  // Gap left between a pushed object and the partition.
  static constexpr float kClearance = 0.05f;

  WallDirection wallDirection = WallDirection::FRONTFACING;
  // World points: the lower and upper end of the slanted face.
  engine::Vector2 point1;
  engine::Vector2 point2;
  engine::Ref<IEWallPartition> leftPartition;
  engine::Ref<IEWallPartition> rightPartition;
  engine::Vector2 lineDir;

  engine::Vector2 Point1() const { return point1; }
  void SetPoint1(engine::Vector2 p) { point1 = p; }
  engine::Vector2 Point2() const { return point2; }
  void SetPoint2(engine::Vector2 p) { point2 = p; }
  engine::Vector3 Position() const { return transform()->position(); }

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  // Horizontal offset of the slanted face at height `bottom`.
  float GetXOnSideWall(float bottom) const;
  // End of a push: the object is released again where it landed.
  void OnCharacterMoved(IObject* interactee);
  void SerializeFields(engine::Fields& f) override;

 private:
  // Progress up the slanted face at height `bottom` (0 for a level face).
  float FaceProgress(float bottom) const;
  float GroundZ(float bottom, float fallback) const;
};

}  // namespace Core
