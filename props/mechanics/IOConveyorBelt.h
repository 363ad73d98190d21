#pragma once
// A fixed belt that carries what is put on it along a path drawn in the
// scene: round and round (a looping belt) or to the end of the path, where
// each object falls off in front of it. Riders become its children and ride
// with their bottoms on the path; they are saved with the belt.
#include <vector>

#include "core/IObject.h"
#include "props/mechanics/ConveyorItem.h"

namespace engine {
class BezierPath;
}

namespace Game::inline Props {

class IOConveyorBelt : public Core::IObject {
  ENGINE_COMPONENT(IOConveyorBelt)
 public:
  // Within this of the path's end a rider of an end-stop belt falls off.
  static constexpr float kFallOffDistance = 0.25f;
  // Progress per frame of the move onto the path (ten frames).
  static constexpr float kBoardStep = 0.1f;

  // --- authored ---
  // Riders hang under it; its z places them.
  engine::Ref<engine::Transform> content;
  // Else the first path among its children.
  engine::Ref<engine::BezierPath> path;
  // Path distance per second; positive carries riders toward the path's start.
  float beltMoveSpeed = 1;
  bool repeatPathOnEnd = true;
  // Adults may ride.
  bool handleCharacter = false;
  // The belt's look in motion: marks on the band that travel along the path
  // (spread evenly, always wrapping round) at this offset from it, and
  // rollers that turn as if they drove the band.
  std::vector<engine::Ref<engine::Transform>> beltMarks;
  engine::Vector2 beltMarkOffset;
  std::vector<engine::Ref<engine::Transform>> rollers;
  float rollerRadius = 0.15f;

  // Riders in the order they arrived.
  std::vector<ConveyorItem> conveyorItems;

  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  // The belt is never picked up: a press goes to whatever lies under it.
  IObject* OnPointerDown(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerDrag(engine::Vector2, int) override { return nullptr; }
  IObject* OnPointerUp(engine::Vector2, int) override { return nullptr; }
  // "name" and "children": each rider's record with its "localPos".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void FallOff(Core::IObject* o);
  void MoveTheBand(float step);

  std::vector<float> markDistances_;
  float rollerAngle_ = 0;
  bool IsRiding(const Core::IObject* o) const;
};

}  // namespace Game::Props