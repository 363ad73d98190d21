/*
 * Runs a prop with two states, 0 shut and 1 open, and keeps its animation, touch shape and slots
 * in step with them. A tap or a loaded record sets currentState and goes through UpdateState,
 * which plays the animation and calls ApplySlots; that changes the touch shape at once and the
 * slots after a delay. When the room has loaded, a listener applies the current state once more
 * with no delay and no animation. While shut, the prop also stops falling objects on its ledge.
 */
#include "objects/IOCupboardFront.h"

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "objects/DoorSlots.h"
#include "objects/IOSimpleTap.h"

namespace Game::inline Objects {

namespace {
// Falling objects land just in front of the ledge.
constexpr float kLedgeDepth = -0.1f;
}  // namespace

void IOCupboardFront::Init() {
  // Has to exist before ApplySlots first runs for the shut state, which takes its shape from here.
  closeDoorTouchCollider = DoorSlots::MakeCloseCollider(this, ShutShape());
  IOSimple::Init();
  isStatic = true;
  if (!animator) animator = GetComponent<engine::Animator>();
  // The authored look stays until a tap or a restore, but what is behind
  // follows the state once the room, and everything restored into it, is
  // in place: nothing can be taken through a shut door on a first visit or
  // when the saved contents arrive after the door's own record.
  if (Core::InteractiveSystem* room = ISystem(); room && !loadListener_)
    loadListener_ = room->AddSceneLoadedListener([this](const nlohmann::json&) {
      // Runs once: it removes itself, and the 0 below tells OnDestroy that nothing is left to
      // remove.
      if (Core::InteractiveSystem* r = HeldSystem(); r && loadListener_) r->RemoveSceneLoadedListener(loadListener_);
      loadListener_ = 0;
      ApplySlots(0);
      RaiseTapped();
    });
}

engine::Collider2D* IOCupboardFront::ShutShape() { return MainCollider(); }

void IOCupboardFront::OnDestroy() {
  // The listener captures this, so it must not outlive the object.
  if (loadListener_)
    if (Core::InteractiveSystem* room = HeldSystem()) room->RemoveSceneLoadedListener(loadListener_);
  loadListener_ = 0;
  IOSimple::OnDestroy();
}

bool IOCupboardFront::OnTap(engine::Vector2, int) {
  ++currentState;
  UpdateState();
  return true;
}

void IOCupboardFront::UpdateState() {
  // Brings any number to 0 or 1. A tap on an open one gives 2, which becomes 0; a restored -1
  // becomes 1, since % alone would keep the minus sign.
  currentState = ((currentState % 2) + 2) % 2;
  if (engine::Animator* anim = animator.get()) anim->Play(currentState == 0 ? "anim0" : "anim1");
  ApplySlots(currentState == 0 ? closeDuration : openDuration);
  // Called right away, so with a delay set the slots may not have changed yet.
  RaiseTapped();
}

void IOCupboardFront::ApplySlots(float delay) {
  const bool open = currentState == 1;
  DoorSlots::TakeShape(this, open ? openDoorTouchCollider.get() : closeDoorTouchCollider.get());
  engine::Ref<IOCupboardFront> self(this);
  // open is captured now, so the late call acts on the state that asked for it and not on whatever
  // currentState is by then.
  DoorSlots::RunLater(this, slot, delay, slotChanges_, [self, open](engine::SceneObject* s) {
    IOCupboardFront* front = self.get();
    if (!front) return;
    if (open) front->SlotShown(s);
    else front->SlotHidden(s);
  });
}

void IOCupboardFront::SlotHidden(engine::SceneObject* slotObject) { DoorSlots::HideSlot(slotObject); }
void IOCupboardFront::SlotShown(engine::SceneObject* slotObject) { DoorSlots::ShowSlot(slotObject); }

bool IOCupboardFront::OnObstructInteractee(Core::IObject* interactee) {
  if (!interactee) return false;
  engine::BoxCollider2D* ledge = obstructCollider.get();
  const float ledgeY = ledge ? ledge->bounds().min().y : 0;
  // An object already below the ledge is past it and keeps falling; groups are not stopped here
  // either.
  if (ledge && (interactee->Bottom() < ledgeY || interactee->IsGroup())) return false;
  if (!ObstructHandle || currentState == 1 || !ledge) return false;
  // A subclass may pass the object to something lower; it must not be dropped on the ledge as
  // well.
  if (HandOnBelow(interactee, ledgeY)) return true;
  interactee->DropTo(ledgeY, ledge->transform()->position().z + kLedgeDepth);
  return true;
}

Core::IObject* IOCupboardFront::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IOCupboardFront::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IOCupboardFront::OnPointerUp(engine::Vector2, int) { return nullptr; }

nlohmann::json IOCupboardFront::ToJSON(nlohmann::json node) {
  return IOSimpleTap::WriteState(IOSimple::ToJSON(std::move(node)), GetName(), currentState);
}

void IOCupboardFront::FromJSON(const nlohmann::json& node) {
  int state = 0;
  // Without a readable state nothing is applied, and the current state stays.
  if (IOSimpleTap::ReadState(node, state)) {
    currentState = state;
    UpdateState();
  }
  IOSimple::FromJSON(node);
}

void IOCupboardFront::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.refs("slot", slot);
  f.ref("openDoorTouchCollider", openDoorTouchCollider);
  f("closeDuration", closeDuration);
  f("openDuration", openDuration);
  f("ObstructHandle", ObstructHandle);
  f.ref("obstructCollider", obstructCollider);
  f.ref("animator", animator);
}

}  // namespace Game::Objects
