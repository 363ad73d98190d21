#pragma once
// A fish in a tank: it crosses from side to side at random depths, turning
// at each side; a tap on the tank makes it dart for a few seconds, and food
// in the tank draws it to the food.
#include <array>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
}

namespace Game::inline Props {

class IEFishTank;

class Fish : public engine::Component {
  ENGINE_COMPONENT(Fish)
 public:
  // Seconds a dart lasts after the last tap.
  static constexpr float kDartTime = 4.0f;
  // A dart crosses this much quicker.
  static constexpr float kFastShare = 0.1f;

  // --- authored ---
  // Its size x is the fish's width.
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<IEFishTank> fishTank;
  // The longest crossing (seconds); a crossing takes half of it to all of it.
  float movingSpeed = 0.05f;
  // Swim limits; only x is used, as an offset from the tank's x.
  engine::Vector3 leftLimit;
  engine::Vector3 rightLimit;
  bool moveOnStart = true;
  // Depths (from the tank's) a crossing may end at.
  std::array<float, 4> zValues{0.0f, 0.5f, 1.5f, 2.5f};

  // --- state ---
  engine::TweenPtr movingTween;
  engine::TweenPtr resetSpeedTween;
  float fastSpeed = 0;
  float defaultSpeed = 0;

  engine::Vector3 Position() const;
  bool IsRightOriented() const;
  bool IsDarting() const { return movingSpeed == fastSpeed && fastSpeed != defaultSpeed; }

  void Start() override;
  void OnDestroy() override;
  // One crossing to the side it faces, then the next, forever.
  void Move();
  void SetLimits(engine::Vector3 left, engine::Vector3 right);
  void ChangeSpeedForFewSeconds();
  void StartEatingFood(float x);
  void StopEatingFood();
  // Where the crossing under way ends (x) when facing that way.
  float TargetX() const;

  void SerializeFields(engine::Fields& f) override;

 private:
  float Width() const;
  float TankX() const;
  float TankZ() const;
  float CrossingTime() const;
};

}  // namespace Game::Props