#pragma once
// A dispenser: puts one item at a time into its slot, the one chosen with
// its arrow or colour buttons or a random one, moved in along a tween or
// shown by its animator. A slot that holds an item (its own or another
// object) takes no new one. It can refill itself whenever its item is taken.
#include <memory>
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class Prefab;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Game::inline Props {

class IOAnimatedObjectSpawner : public Core::IObject {
  ENGINE_COMPONENT(IOAnimatedObjectSpawner)
 public:
  // --- authored ---
  std::vector<std::shared_ptr<engine::Prefab>> items;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> slot;
  bool setAtBottom = false;
  float lerpTime = 0.5f;
  // Local to the dispenser.
  engine::Vector3 startPoint;
  engine::Vector3 endPoint;
  engine::Ease easeType = engine::Ease::InBack;
  engine::Ref<engine::SpriteRenderer> itemRenderer;
  std::vector<std::shared_ptr<engine::Sprite>> itemSprites;
  std::vector<engine::Color> itemColors;
  std::string sound;
  bool alsoLerp = false;
  bool spawnOnChildRemoved = false;

  // --- state ---
  engine::Ref<Core::IObject> _child;
  // -1: a random item each time.
  int currentIndex = -1;

  // Fills the slot with a copy of `tpl`; null when the slot is taken.
  Core::IObject* SpawnObject(const std::shared_ptr<engine::Prefab>& tpl);
  // For a scene button: the selected item (or a random one) into the slot.
  void InvokeOnTap();
  // Arrow buttons: the selection steps by `increment`, wrapping.
  void ChangeCurrentIndex(int increment);
  // Colour buttons: selects item `index` and tints the preview.
  void ChangeColor(int index);

  void Init() override;
  void OnChildRemoved(Core::IEntity* child) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool SlotTaken() const;
  void MoveIn(Core::IObject* item);
  std::shared_ptr<engine::Prefab> Selected() const;
};

}  // namespace Game::Props