#pragma once
// The windows of a background building: lit at night, dark by day, following
// the room's global light.
#include "core/IObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Objects {

class BgBuildingLights : public Core::IObject {
  ENGINE_COMPONENT(BgBuildingLights)
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  // Scenery: none of the movable object's creation steps.
  void OnCreated() override {}
  void Init() override;
  void OnDestroy() override;
  // t: 0 at night, 1 by day.
  void UpdateLightData(int state, float t);
  float LightToggle() const { return lightToggle_; }

  void SerializeFields(engine::Fields& f) override;

 private:
  float lightToggle_ = 0;
  int listener_ = 0;
};

}  // namespace Game::Objects