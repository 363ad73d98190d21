#pragma once
// What cupboard doors and drawers share: a fixed two-state prop (0 shut,
// 1 open) stepped by taps. While shut the things in its slots cannot be
// touched (a basket there squeezes its contents away) and falling objects
// land on its ledge; once it has opened they can be touched again. The
// state is saved as text under "state".
#include <vector>

#include "objects/IOSimple.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class SceneObject;
}  // namespace engine

namespace Game::inline Objects {

class IOCupboardFront : public IOSimple {
  ENGINE_COMPONENT(IOCupboardFront)
 public:
  // --- authored ---
  // The places behind the door.
  std::vector<engine::Ref<engine::SceneObject>> slot;
  engine::Ref<engine::Collider2D> openDoorTouchCollider;
  // Seconds after closing / opening before the slots change.
  float closeDuration = 0;
  float openDuration = 0;
  // A shut one stops falling objects on its ledge.
  bool ObstructHandle = true;
  // The ledge: its bottom edge is where falling objects land.
  engine::Ref<engine::BoxCollider2D> obstructCollider;
  engine::Ref<engine::Animator> animator;

  // --- state ---
  // 0 shut, 1 open.
  int currentState = 0;
  // The shut touch shape, kept on a child from initialisation.
  engine::Ref<engine::Collider2D> closeDoorTouchCollider;

  int CurrentState() const { return currentState; }

  void Init() override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  // Takes no pointer: a touch passes to what is behind, a tap still comes.
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  // Opens a shut one, shuts an open one; always true.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;

  // Plays "anim0" / "anim1", changes the touch shape, the slots after the
  // delay, and tells the listeners.
  void UpdateState();

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The collider whose shape is the shut touch shape.
  virtual engine::Collider2D* ShutShape();
  // Run on each slot once the delay after closing / opening is over.
  virtual void SlotHidden(engine::SceneObject* slotObject);
  virtual void SlotShown(engine::SceneObject* slotObject);
  // Where a shut one would stop a falling object: true when something else
  // (a wall below) took it instead.
  virtual bool HandOnBelow(Core::IObject* /*interactee*/, float /*ledgeY*/) { return false; }
  // After each state application.
  virtual void RaiseTapped() {}

 private:
  void ApplySlots(float delay);
  std::vector<engine::RoutineHandle> slotChanges_;
  int loadListener_ = 0;
};

}  // namespace Game::Objects