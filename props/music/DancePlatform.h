#pragma once
// The disco look of a dance floor: a lamp glow or a sprite takes a random
// colour from its list every half second once the room has loaded.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Objects { class SimpleLight; }
namespace Game::inline Props {


class DancePlatform : public engine::Component {
  ENGINE_COMPONENT(DancePlatform)
 public:
  static constexpr float kInterval = 0.5f;

  engine::Ref<engine::SpriteRenderer> colorSprite;
  // Colour the lamp glow rather than the sprite.
  bool changeMaterial = false;
  engine::Ref<SimpleLight> simpleLight;
  std::vector<engine::Color> colorLists;

  void Start() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine CycleRoutine();
};

}  // namespace Game::Props