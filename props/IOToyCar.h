#pragma once
// A toy car: pushed sideways along the floor. Its wheels turn with the
// distance, it faces the way it is pushed and puffs smoke; let go on the
// ground it coasts on at the speed it was pushed, slowing by friction, and
// stops short of the room's edges. Shelves, table tops and baskets never
// catch it. Its own entities (seats and the like) are saved with it.
#include <vector>

#include "core/IObject.h"
#include "objects/IFurnitureCarrier.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Game::inline Props {

class IOToyCar : public Core::IObject, public IFurnitureCarrier {
  ENGINE_COMPONENT(IOToyCar)
 public:
  // Speed samples kept, the coasting speed cap (units per second), the
  // margin kept from the room's edges, the push that turns the car round
  // (units per move) and the speed at which coasting ends.
  static constexpr int kMaxSamples = 5;
  static constexpr float kMaxSpeed = 25.0f;
  static constexpr float kEdgeMargin = 1.25f;
  static constexpr float kTurnPush = 0.075f;
  static constexpr float kStopSpeed = 0.0001f;

  // --- authored ---
  bool isWheelPresent = false;
  float wheelRadius = 1;
  std::vector<engine::Ref<engine::Transform>> wheelTransforms;
  bool playVfx = false;
  engine::Ref<engine::ParticleSystem> vfxSmoke;
  float emitParticleAfterDistance = 1;
  std::vector<engine::Ref<Core::IEntity>> childObjects;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Vector3 rightDirScale{1, 1, 1};
  engine::Vector3 leftDirScale{-1, 1, 1};
  float friction = 0.035f;  // share of the speed lost per frame while coasting

  // --- state ---
  std::vector<float> dragVelocities;
  float dragDistance = 0;
  float dragVelocity = 0;
  float lastTouchTime = 0;
  float leftLimit = 0, rightLimit = 0;
  bool moveVehicle = false;

  void Init() override;
  // A chair riding on it.
  bool CarriesFurniture(int furnitureKind) const override { return furnitureKind == Core::ID::CHAIR; }
  void IUpdate() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  void OnMoved(engine::Vector2 move) override;
  void OnReleased() override;
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  void ToggleAllColliders(bool value) override;
  // "children" (one element per own entity) and "direction" (its facing scale).
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // The x range of coasting: the scrolling layer's edges, less the margin.
  void UpdateLimits();
};

}  // namespace Game::Props