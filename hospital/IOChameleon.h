#pragma once
// A chameleon: put down on something, it takes the colour of the picture
// under it (read at the point where it sits) over half a second.
#include <memory>
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Hospital {

class IOChameleon : public IOSimple {
  ENGINE_COMPONENT(IOChameleon)
 public:
  static constexpr float kColourTime = 0.5f;

  // --- state ---
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;

  void Init() override;
  void OnReleased() override;

  // The colour of `renderer`'s picture under the world point, read between
  // pixels; a fully transparent spot counts as opaque. False without a
  // picture.
  static bool SampleColour(const engine::SpriteRenderer* renderer, engine::Vector3 worldPoint, engine::Color& out);
  // The renderer of `e` itself, else a random one below it, or null.
  static engine::SpriteRenderer* RendererOf(Core::IEntity* e);

 private:
  void TakeColour(engine::Color c);
};

}  // namespace Game::Hospital
