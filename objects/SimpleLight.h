#pragma once
// The glow sprite of a lamp or a cupboard light. It follows the room's
// global light (its own colour at night, white by day) while on, and shows
// its off look while off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Objects {

class SimpleLight : public engine::Component {
  ENGINE_COMPONENT(SimpleLight)
 public:
  enum class LightState { ONN = 0, OFF = 1 };

  // --- authored ---
  engine::Color onStateColor{1.0f, 0.9f, 0.55f, 1.0f};
  float onStateBlendValue = 0.8f;
  bool disableSpriteOnToggleState = false;
  engine::Ref<engine::SpriteRenderer> lightSpriteRenderer;
  engine::Color offStateColor = engine::Color::white();
  float offStateBlendValue = 0;

  // --- state ---
  LightState lightState = LightState::OFF;
  float currValue = 0.2f;
  engine::Color currColor = engine::Color::white();
  engine::MaterialPropertyBlock mpb;
  bool isLightInitialized = false;
  float _colorChangeInterval = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Init(Core::InteractiveSystem* iSystem);
  // Follows the light event: t is 0 at night and 1 by day.
  void UpdateLightDataBasedOnSurroundingLight(int state, float t);
  void TurnOnnLight();
  void TurnOffLight();
  // Shows `color` for `setForSeconds`, ignoring other calls meanwhile.
  void ChangeColor(engine::Color color, float setForSeconds);
  // Stops following the global light.
  void DestroyLight();
  bool IsOn() const { return lightState == LightState::ONN; }

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine StartRoutine();
  void EnsureInitialized();
  void Apply();
  void ShowSprite(bool on);

  engine::Ref<Core::InteractiveSystem> iSystem_;
  int listener_ = 0;
};

}  // namespace Game::Objects