#pragma once
// A carousel of shelf slots behind a window: one slot faces the child at a
// time (only its contents can be touched), and the arrow buttons slide the
// row along by one slot, never past either end.
#include <string>
#include <vector>

#include "core/IObject.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Hospital {

class IOMovableSlot : public Core::IObject {
  ENGINE_COMPONENT(IOMovableSlot)
 public:
  // Seconds after the room opens before the slots' colliders and masks are set.
  static constexpr float kSetUpDelay = 2.0f;

  // --- authored ---
  std::vector<engine::Ref<engine::SceneObject>> slots;
  float gapBetweenSlot = 2;
  bool isVertical = false;
  float movingDuration = 0.5f;
  std::string btnSound;
  std::string slotMovingSound;

  // --- state ---
  int currentFocusedSlot = 0;
  bool isMoving = false;

  void Init() override;
  // Bound to the arrow buttons: "next" brings the slot before the focused
  // one in (the row moves by +gap); otherwise the one after it.
  void MoveSlot(bool next);
  // "MoveSlot" from an arrow button's event: int 1 for next, 0 for the other way.
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine SetUp();
  void EnableFocusedColliders();
  void MaskSlotSprites();
  static void ShowUnmasked(Core::IEntity* taken);
};

}  // namespace Game::Hospital
