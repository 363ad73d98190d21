/*
 * Keeps a door's touch shape and the touchability of its slots in line with its tap state. State
 * changes reach UpdateCollidersState through UpdateState; a door with updateStateAfterSceneLoad
 * instead restores the bare number and waits for the room's loaded event. That listener is dropped
 * after its first call, or in OnDestroy if the call never came.
 */
#include "objects/IOAnimatedDoor.h"

#include "core/InteractiveSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/DoorSlots.h"

namespace Game::inline Objects {

void IOAnimatedDoor::Init() {
  isStatic = true;
  // Made before the base setup, so that a state update from there on finds the closed shape.
  initCloseDoorTouchCollider();
  IOSimpleTap::Init();
  if (updateStateAfterSceneLoad)
    if (Core::InteractiveSystem* room = ISystem())
      loadListener_ = room->AddSceneLoadedListener([this](const nlohmann::json& config) { SceneLoaded(config); });
}

void IOAnimatedDoor::initCloseDoorTouchCollider() {
  closeDoorTouchCollider = DoorSlots::MakeCloseCollider(this, TouchCollider());
}

void IOAnimatedDoor::SceneLoaded(const nlohmann::json&) {
  UpdateCollidersState();
  if (Core::InteractiveSystem* room = ISystem(); room && loadListener_) room->RemoveSceneLoadedListener(loadListener_);
  loadListener_ = 0;
}

void IOAnimatedDoor::OnDestroy() {
  if (loadListener_)
    if (Core::InteractiveSystem* room = HeldSystem()) room->RemoveSceneLoadedListener(loadListener_);
  loadListener_ = 0;
  IOSimpleTap::OnDestroy();
}

void IOAnimatedDoor::UpdateState() {
  IOSimpleTap::UpdateState();
  UpdateCollidersState();
}

void IOAnimatedDoor::UpdateCollidersState() {
  // State 0 is closed and 1 is open; in another state the colliders and slots stay as they were.
  bool open;
  if (currentState == 0) open = false;
  else if (currentState == 1) open = true;
  else return;
  DoorSlots::TakeShape(this, open ? openDoorTouchCollider.get() : closeDoorTouchCollider.get());
  // Open without revert, or closed with revert, gives touchable; the other two pairings give
  // untouchable.
  const bool touchable = open != revertSlotColliderState;
  const bool obstructs = obstructHandle;
  std::vector<engine::RoutineHandle>& pending = slotChanges_;
  DoorSlots::SetTouchableLater(this, Slots, touchable, open ? openDuration : closeDuration, pending);
  if (!obstructs && !Slots.empty()) {
    // A door that stops nothing gets out of the way of what is behind it.
    if (auto* c = MainCollider()) c->SetEnabled(open);
  }
}

bool IOAnimatedDoor::OnObstructInteractee(Core::IObject* interactee) {
  // Only state 1 lets objects through; one whose bottom is already below the door's is not caught
  // either.
  if (!obstructHandle || !interactee || currentState == 1) return false;
  if (interactee->Bottom() < Bottom()) return false;
  interactee->DropTo(Bottom(), Position().z - 1.0f);
  return true;
}

void IOAnimatedDoor::FromJSON(const nlohmann::json& node) {
  int state = 0;
  if (updateStateAfterSceneLoad && ReadState(node, state)) {
    currentState = state;
    // Goes past IOSimpleTap::FromJSON on purpose: only the number is set here, and SceneLoaded
    // brings the colliders into line. Without a readable state the usual restore below runs.
    IOSimple::FromJSON(node);
    return;
  }
  IOSimpleTap::FromJSON(node);
}

void IOAnimatedDoor::SerializeFields(engine::Fields& f) {
  IOSimpleTap::SerializeFields(f);
  f.refs("Slots", Slots);
  f.ref("openDoorTouchCollider", openDoorTouchCollider);
  f("closeDuration", closeDuration);
  f("openDuration", openDuration);
  f("obstructHandle", obstructHandle);
  f("revertSlotColliderState", revertSlotColliderState);
  f("updateStateAfterSceneLoad", updateStateAfterSceneLoad);
}

}  // namespace Game::Objects
