#pragma once
// A loose fabric swatch on the object creator's table that the child can
// pick up and move about; it shows a pattern's picture. Let go, it stays
// where it was put, kept in the part of the screen the panel leaves free.
#include <memory>
#include <string>

#include "core/IObject.h"
#include "creators/character/CustomizableAsset.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Creators {

class DraggablePatternItem : public Core::IObject {
  ENGINE_COMPONENT(DraggablePatternItem)
 public:
  // --- authored ---
  engine::Ref<engine::Collider2D> dragCollider, scaleCollider, rotateCollider;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string spriteGuid;

  void Init() override;
  // A texture item gives its picture; any other asset changes nothing.
  void SetData(const std::shared_ptr<CustomizableAsset>& asset);
  void OnReleased() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::inline Creators
