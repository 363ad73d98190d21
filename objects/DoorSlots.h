#pragma once
// What cupboard doors, drawers and bags share: the closed-door touch shape
// kept on a child, and the places behind the door whose contents can be
// touched only while it is open.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace Core {
class IEntity;
class IObject;
}  // namespace Core

namespace Game::inline Objects {

class DoorSlots {
 public:
  // The child holding the closed door's touch shape.
  static constexpr const char* kCloseColliderName = "Close Door Touch Collider";

  // Makes (or finds) the inactive child "Close Door Touch Collider" with a
  // collider shaped like `touch`, at the door's origin.
  static engine::Collider2D* MakeCloseCollider(Core::IObject* door, engine::Collider2D* touch);
  // Gives the door's touch collider the shape of `shape` (nothing when either is missing).
  static void TakeShape(Core::IObject* door, const engine::Collider2D* shape);
  // Switches the colliders of everything in `slot` (the slot's own entity
  // included) on or off.
  static void SetTouchable(engine::SceneObject* slot, bool on);
  // Runs SetTouchable for each slot after `seconds` (scaled game time),
  // replacing any change still waiting from an earlier state.
  static void SetTouchableLater(Core::IEntity* door, const std::vector<engine::Ref<engine::SceneObject>>& slots,
                                bool on, float seconds, std::vector<engine::RoutineHandle>& pending);
  // Runs `rule` on each slot after `seconds` (at once when 0 or less),
  // replacing any change still waiting from an earlier state.
  static void RunLater(Core::IEntity* door, const std::vector<engine::Ref<engine::SceneObject>>& slots, float seconds,
                       std::vector<engine::RoutineHandle>& pending,
                       const std::function<void(engine::SceneObject*)>& rule);

  // A basket slot squeezes to this while its door is shut, in kSlotSeconds.
  static constexpr engine::Vector3 kShutSlotScale{0.75f, 0.5f, 1.0f};
  static constexpr float kSlotSeconds = 0.3f;
  // Behind a shut cupboard door or drawer: nothing in `slot` can be touched,
  // and what a basket there holds is squeezed away and hidden.
  static void HideSlot(engine::SceneObject* slot);
  // The door opened: what a basket in `slot` holds is shown again and its
  // slot grows back; everything there can be touched.
  static void ShowSlot(engine::SceneObject* slot);
};

}  // namespace Game::Objects