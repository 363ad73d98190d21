#pragma once
// The dish of pearls beside the design in the object creator: it shows its
// pearls and takes nothing, so a sticker let go over it is not kept.
#include <string>

#include "core/IEntity.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Creators {

class PearlHolder : public Core::IEntity {
  ENGINE_COMPONENT(PearlHolder)
 public:
  // --- authored ---
  float objectScale = 1;
  engine::Ref<engine::SpriteRenderer> objectRenderer;
  std::string _spriteGuid;

  void Init() override {}
  bool OnHandleInteractee(Core::IObject*) override { return false; }
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::inline Creators
