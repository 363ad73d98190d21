#pragma once
// Animated glasses: picked up they play "anim0"; put on they play "anim1"
// and every part draws at one fixed order over the face.
#include <vector>

#include "characters/wearables/wear/EyeWear.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class EyeWearAdvance : public EyeWear {
  ENGINE_COMPONENT(EyeWearAdvance)
 public:
  // The order every part takes while worn, whatever the anchor's.
  static constexpr int animatingSortingOrder = 22;

  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

  void Init() override;
  bool TakeWornSortingOrder(int order) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
};

}  // namespace Game::Characters