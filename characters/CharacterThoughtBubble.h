#pragma once
// A small stand-alone thought bubble for scene objects: it asks for one
// merge kind of object, and an object of that kind completes the task.
#include <functional>
#include <vector>

#include "core/ID.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Core {
class IObject;
}

namespace Game::inline Characters {

class PaletteObject;

class CharacterThoughtBubble : public engine::Component {
  ENGINE_COMPONENT(CharacterThoughtBubble)
 public:
  // --- authored ---
  engine::Ref<engine::Animator> thoughtBubble;
  engine::Ref<engine::SpriteRenderer> thoughtSprite;
  Core::ID::MergeID currentThoughtID = Core::ID::MergeID::DEFAULT;

  // Told each time the asked-for object arrives.
  std::vector<std::function<void()>> OnTaskComplete;

  // Asks for objects of merge kind `id` (`index` is not used).
  void SetCharacterThought(Core::ID::MergeID id, int index);
  // True when `object` is of the asked-for kind: the bubble closes, the
  // character goes back to idling and the task is complete.
  bool CheckIsThoughtObject(Core::IObject* object, PaletteObject* character);

  void Start() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters