#pragma once
// The pain machine's laser: carried over a pain mark its beam burns the mark
// down, and let go it slides back to where it hangs.
#include "core/IObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class IOPainMachine;

class IOLaserGun : public Core::IObject {
  ENGINE_COMPONENT(IOLaserGun)
 public:
  // A mark burns down to this scale, then vanishes.
  static constexpr float kBurntScale = 0.2f;
  // Seconds to burn a whole mark (scale 1) down.
  static constexpr float kBurnSeconds = 3;
  static constexpr float kBackSeconds = 0.5f;

  engine::Ref<engine::BoxCollider2D> laserPointArea;
  engine::Ref<engine::SceneObject> laserPoint;
  engine::Ref<IOPainMachine> painMachine;

  // Seconds a mark of x scale `sx` takes to burn down.
  static float BurnSeconds(float sx) { return (sx - kBurntScale) / (1 - kBurntScale) * kBurnSeconds; }
  // Ends the drag as if the finger had been lifted where the laser is.
  void OnGameOver();

  void Init() override;
  // The laser never changes parent.
  void SetParent(Core::IEntity*, engine::Transform*) override {}
  void OnSelected() override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Vector3 _initialLocalPosition;
  engine::TweenPtr burning_;
};

}  // namespace Game::Hospital