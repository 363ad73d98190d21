#pragma once
// A wig (kind 517). Lying in the room it shows its own front and back hair;
// on a wearer or a wig hanger those show the hair instead and the wig's own
// renderers hide.
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class IOWig : public IOSimple {
  ENGINE_COMPONENT(IOWig)
 public:
  engine::Ref<engine::SpriteRenderer> frontHair;
  engine::Ref<engine::SpriteRenderer> backHair;

  void Init() override;
  void SetParent(Core::IEntity* parent, engine::Transform* parentTransform) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters