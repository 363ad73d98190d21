#pragma once
// A tap-state cupboard door: its touch shape follows the door, the things
// in its slots can be touched only while it is open (after a short delay,
// as the door swings), and while closed it stops falling objects at its
// bottom edge.
#include <vector>

#include "objects/IOSimpleTap.h"

namespace engine {
class Collider2D;
}

namespace Game::inline Objects {

class IOAnimatedDoor : public IOSimpleTap {
  ENGINE_COMPONENT(IOAnimatedDoor)
 public:
  // --- authored ---
  std::vector<engine::Ref<engine::SceneObject>> Slots;
  engine::Ref<engine::Collider2D> openDoorTouchCollider;
  // Seconds after closing / opening before the slots change.
  float closeDuration = 0;
  float openDuration = 0;
  bool obstructHandle = true;
  // Contents touchable while closed instead.
  bool revertSlotColliderState = false;
  // Restore only the state number; the colliders follow once the room has loaded.
  bool updateStateAfterSceneLoad = false;

  // --- state ---
  // Made at initialisation from the touch shape.
  engine::Ref<engine::Collider2D> closeDoorTouchCollider;

  void Init() override;
  bool OnObstructInteractee(Core::IObject* interactee) override;
  void FromJSON(const nlohmann::json& node) override;
  void UpdateState() override;
  using IOSimpleTap::UpdateState;

  void UpdateCollidersState();
  void SceneLoaded(const nlohmann::json& config);
  void initCloseDoorTouchCollider();

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  std::vector<engine::RoutineHandle> slotChanges_;
  int loadListener_ = 0;
};

}  // namespace Game::Objects