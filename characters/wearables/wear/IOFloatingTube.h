#pragma once
// A swim ring. Worn, it sits around the wearer's waist with its front half
// drawn over the body and its back half behind it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "objects/IOSimple.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Objects { class RestPoint; }
namespace Game::inline Characters {

class CharacterBehaviour;

class IOFloatingTube : public IOSimple {
  ENGINE_COMPONENT(IOFloatingTube)
 public:
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> frontRenderer;
  engine::Ref<engine::SpriteRenderer> backRenderer;
  int frontSortingOrder = 3;
  int backSortingOrder = -20;
  // The ring's offset from its wearer's waist.
  engine::Vector2 offsetPos;

  // --- state ---
  engine::Ref<engine::SortingGroup> sortingGroup;
  engine::Ref<RestPoint> restPoint;

  void Init() override;
  // Puts the ring on under `content` of the character.
  void PlaceOnCharacter(CharacterBehaviour* character, engine::Transform* content);
  void OnRemovedFromCharacter();
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters