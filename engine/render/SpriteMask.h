#pragma once
// Limits sprite renderers whose maskInteraction asks for it to the inside (or
// outside) of this mask's sprite bounds. The bounds rect is the mask shape.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;
class Renderer;

class SpriteMask : public Component {
  ENGINE_COMPONENT(SpriteMask)
 public:
  SpriteMask();
  ~SpriteMask() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // World AABB of the mask sprite (a zero-size box at the transform when none).
  Bounds bounds() const;

  void SerializeFields(Fields& f) override;

  // The mask a renderer is cut by: the nearest enabled one in the renderer's
  // own branch (its object, then each parent's subtree), else the first
  // enabled mask anywhere; nullptr when there is none.
  static SpriteMask* FindFor(const Renderer* r);

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
