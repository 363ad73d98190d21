#pragma once
// A slanted side wall of a room drawn in perspective. An object let go in
// front of it slides down to the wall's foot line (which rises across the
// wall), and a wall that closes the room on one side keeps objects inside.
#include "core/IEntity.h"

namespace Game::inline Objects {

class SideWall : public Core::IEntity {
  ENGINE_COMPONENT(SideWall)
 public:
  enum class WallDirection { LEFTFACING = 0, RIGHTFACING = 1, FRONTFACING = 2 };
  // How far inside a closing edge a pushed-in object may land (world units).
  static constexpr float kInsideSpread = 1.0f;
  // Clearance left above the foot line.
  static constexpr float kFootClearance = 0.05f;

  // Authored: which way the wall faces, the ends of its foot line (world),
  // and whether it closes the room on the left or the right.
  WallDirection wallDirection = WallDirection::LEFTFACING;
  engine::Vector2 point1;
  engine::Vector2 point2;
  bool isExtremeLeftWall = false;
  bool isExtremeRightWall = false;
  // point2 - point1, set at initialisation.
  engine::Vector2 lineDir;

  engine::Vector3 Position() const;
  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // Rise of the foot line above the wall's bottom at world x.
  float GetYOnSideWall(float x) const;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Objects