/*
 * Turns the screen's pointer events into calls on the room's objects. A press walks the objects
 * under the finger until one of them names an owner, which is stored in the pointer's slot. Drags
 * and releases are offered to that owner first, then to whatever lies under the finger, and the
 * outcome is written back to the slot. A release can also be judged a tap, which makes a walk of
 * its own. Held objects are kept in a separate list that the frame step compares with the slot
 * owners, so the slots decide who keeps a finger.
 */
#include "core/IInputSystem.h"

#include <algorithm>
#include <map>

#include "foundation/GameManager.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Core {

namespace {
bool Usable(IObject* o) { return o && o->IsAlive() && !o->IsDestroying(); }

// The two creator scenes keep empty-space touches to themselves.
bool ScrollingLayerTakesTouches() {
  const Game::SceneType t = Game::GameManager::CurrentSceneType;
  return t != Game::SceneType::CHARACTER_CREATOR && t != Game::SceneType::OBJECT_CREATOR;
}
}  // namespace

IInputSystem::IInputSystem(InteractiveSystem& room) : room_(room) {}

int IInputSystem::SlotIndex(int pointerId) { return engine::Mathf::Clamp(pointerId, 0, kSlotCount - 1); }

// --- the room's part -----------------------------------------------------------------------

void IInputSystem::Listen() { engine::EventSystem::AddScreenHandler(&room_); }

void IInputSystem::StopListening() { engine::EventSystem::RemoveScreenHandler(&room_); }

void IInputSystem::Suspend(bool on) {
  if (on == suspended_) return;
  suspended_ = on;
  if (!on) return;
  // Nothing may stay held while the room takes no touches.
  const std::vector<engine::Ref<IObject>> held = std::move(held_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly. The let-goes
  // below walk the local list and may add to held_ without disturbing the loop.
  held_.clear();
  for (const auto& ref : held)
    if (IObject* o = ref.get(); o && o->IsSelected()) o->LetGo();
}

void IInputSystem::PointerDown(const engine::PointerEventData& e) {
  if (room_.ignoreCamControlAndPopinterEvents || !TakesTouches()) return;
  // A press that nobody takes leaves the earlier selection as it was.
  if (IObject* o = OnPointerDown(e)) room_.selectedIObject = o;
}

void IInputSystem::Drag(const engine::PointerEventData& e) {
  if (room_.ignoreCamControlAndPopinterEvents || !TakesTouches()) return;
  OnDrag(e);
}

void IInputSystem::PointerUp(const engine::PointerEventData& e) {
  if (room_.ignoreCamControlAndPopinterEvents) return;
  if (TakesTouches()) OnPointerUp(e);
  // The release of any finger clears the selection, even during a suspension when the event itself
  // is not passed on.
  room_.selectedIObject = nullptr;
}

bool IInputSystem::ReleaseForPause() {
  if (!TakesTouches()) return false;
  ReleaseAllPointers();
  return true;
}

void IInputSystem::FrameStep() {
  if (held_.empty()) return;
  // Let-goes may hold or release others; work on a copy.
  const std::vector<engine::Ref<IObject>> held = held_;
  for (const auto& ref : held) {
    IObject* o = ref.get();
    if (!o || !o->IsSelected()) continue;
    // Ownership is settled first, so an object that lost its finger is not sent the position of a
    // finger now owned by another.
    LetGoUnlessOwner(o);
    // Asked again because the let-go above may have ended the selection. Static objects stay held
    // but are told no position.
    if (o->IsSelected() && !o->isStatic) o->FingerAt(GetCurrentWorldPosition(o->draggingPointerId));
  }
  // Prunes the live list, not the copy, so objects newly held during the loop stay. References to
  // destroyed objects read as empty and go too.
  std::erase_if(held_, [](const engine::Ref<IObject>& r) { return !r || !r->IsSelected(); });
}

void IInputSystem::Hold(IObject* object) {
  if (!object) return;
  for (const auto& r : held_)
    if (r.get() == object) return;
  held_.emplace_back(object);
}

// A release leaves the slot without an owner, so an object still selected after it is let go here
// at the next frame step.
void IInputSystem::LetGoUnlessOwner(IObject* held) {
  if (!held->IsSelected() || GetPointerEventListener(held->draggingPointerId) == held) return;
  // The finger went to another object (or to none).
  held->LetGo();
}

// --- hit test and conversions --------------------------------------------------------------

void IInputSystem::OverlappingListeners(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) const {
  static const unsigned kTouchable = engine::Layers::Mask("Layer_Touchable");
  // A ray without direction: every touchable collider containing the point,
  // nearest to the viewer first. All hits lie at distance 0, so the
  // largest-distance-first order keeps the query's order.
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(worldPos, {0, 0}, kRayLength, kTouchable);
  // Look-ups happen as the walk reaches each hit (by id: a visit may destroy
  // the colliders it was shown).
  std::vector<int> keys;
  keys.reserve(hits.size());
  for (auto& h : hits) keys.push_back(h.collider->GetInstanceID());
  // A reference to the live map: a collider that an earlier visit unregistered is no longer found
  // and is skipped.
  const std::map<int, IObject*>& listeners = room_.touchColliders;
  for (int key : keys) {
    auto it = listeners.find(key);
    if (it == listeners.end()) continue;
    if (visit(it->second)) return;
  }
  // Reached only when no visited object stopped the walk, so the scrolling layer gets what the
  // objects declined.
  if (ScrollingLayerTakesTouches())
    if (IOScrollingObject* layer = room_.scrollingListner.get()) visit(layer);
}

std::vector<IObject*> IInputSystem::OverlappingListeners(engine::Vector2 worldPos) const {
  std::vector<IObject*> out;
  OverlappingListeners(worldPos, [&](IObject* o) {
    out.push_back(o);
    // Never stops the walk, so the scrolling layer is listed last where it takes part.
    return false;
  });
  return out;
}

engine::Vector2 IInputSystem::ToWorld(engine::Vector2 screen) const {
  engine::Camera* cam = room_.Camera();
  if (!cam) return screen;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

engine::Vector2 IInputSystem::FromCentre(engine::Vector2 screen) const {
  engine::Camera* cam = room_.Camera();
  if (!cam) return {0, 0};
  const engine::Vector3 v = cam->ScreenToViewportPoint({screen.x, screen.y, 0});
  // Viewport coordinates run from 0 to 1, so a finger at the right edge and half height, (1, 0.5),
  // becomes (0.5, 0).
  return {v.x - 0.5f, v.y - 0.5f};
}

// --- the finger calls ----------------------------------------------------------------------

IObject* IInputSystem::OnPointerDown(const engine::PointerEventData& e) {
  // Borrowed only for the length of this call, and cleared before returning, so that AutoScroll
  // can read the event while objects handle it.
  currentEventData_ = &e;
  const engine::Vector2 world = ToWorld(e.position);
  IObject* owner = nullptr;
  OverlappingListeners(world, [&](IObject* o) {
    if (!Usable(o)) return false;
    // The object asked may name another one as owner; whatever it returns is recorded, and null
    // passes the press to the next object.
    owner = o->OnPointerDown(world, e.pointerId);
    return owner != nullptr;
  });
  RecordPointerEvent(TouchStatus::Down, world, e, owner);
  currentEventData_ = nullptr;
  return owner;
}

// Shared path of drags and releases; `release` selects which call the objects receive and which
// status is recorded.
IObject* IInputSystem::PassOn(const engine::PointerEventData& e, bool release) {
  const engine::Vector2 world = ToWorld(e.position);
  auto offer = [&](IObject* o) { return release ? o->OnPointerUp(world, e.pointerId) : o->OnPointerDrag(world, e.pointerId); };
  IObject* result = nullptr;
  IObject* owner = GetPointerEventListener(e.pointerId);
  if (Usable(owner)) result = offer(owner);
  if (!result) {
    // Nobody held it, or the holder declined: whatever is under the finger
    // may take it over.
    OverlappingListeners(world, [&](IObject* o) {
      if (!Usable(o)) return false;
      result = offer(o);
      return result != nullptr;
    });
  }
  // A release leaves the slot ownerless whoever took it. A drag that everyone declined does the
  // same, and the former owner is then let go at the next frame step.
  RecordPointerEvent(release ? TouchStatus::Up : TouchStatus::Dragged, world, e, release ? nullptr : result);
  return result;
}

IObject* IInputSystem::OnDrag(const engine::PointerEventData& e) {
  currentEventData_ = &e;
  IObject* r = PassOn(e, false);
  currentEventData_ = nullptr;
  return r;
}

IObject* IInputSystem::OnPointerUp(const engine::PointerEventData& e) {
  currentEventData_ = &e;
  IObject* r = PassOn(e, true);
  currentEventData_ = nullptr;
  return r;
}

// --- slots ---------------------------------------------------------------------------------

void IInputSystem::RecordPointerEvent(TouchStatus status, engine::Vector2 worldPoint, const engine::PointerEventData& e,
                                      IObject* owner) {
  const size_t index = static_cast<size_t>(SlotIndex(e.pointerId));
  PointerEvent temporary;
  PointerEvent* slot = nullptr;
  if (status == TouchStatus::Down) {
    // A press starts a fresh slot and frees the old one, so pointers obtained from GetPointerEvent
    // must not be kept across presses.
    pointerEvents_[index] = std::make_unique<PointerEvent>();
    slot = pointerEvents_[index].get();
  } else {
    // An up or drag of an unknown pointer is recorded nowhere.
    slot = pointerEvents_[index] ? pointerEvents_[index].get() : &temporary;
  }
  slot->eventData = e;
  slot->iObject = owner;
  slot->status = status;
  const int frame = engine::Time::frameCount();
  if (status == TouchStatus::Down) {
    slot->startWorldPos = worldPoint;
    slot->startFrame = frame;
    slot->dragDistance = 0;
  } else {
    // Sums squared lengths, including the delta of the release itself. Two moves of (1, 2) add 5
    // each and reach 10, which is no longer below the tap limit.
    slot->dragDistance += e.delta.x * e.delta.x + e.delta.y * e.delta.y;
    if (status == TouchStatus::Up) {
      // The duration is estimated from the current frame's length: at 0.02 s a frame, 10 frames
      // give 0.2 s and can be a tap, while 15 give 0.3 s and cannot.
      const float held = engine::Time::deltaTime() * static_cast<float>(frame - slot->startFrame);
      if (held < kTapMaxSeconds && slot->dragDistance < kTapMaxSqrDistance) OnTap(*slot);
    }
  }
  // Becomes null after a drag or release of a pointer without a slot, since the temporary record
  // ends with this call.
  lastPointerEvent_ = pointerEvents_[index].get();
}

void IInputSystem::OnTap(const PointerEvent& data) {
  // Taps go to what lies where the finger went down, not where it was lifted. Both values are
  // copied because a new press made by a visited object could free the slot behind `data`.
  const engine::Vector2 at = data.startWorldPos;
  const int pointerId = data.eventData.pointerId;
  OverlappingListeners(at, [&](IObject* o) { return Usable(o) && o->OnTap(at, pointerId); });
}

const IInputSystem::PointerEvent* IInputSystem::GetPointerEvent(int pointerId) const {
  return pointerEvents_[static_cast<size_t>(SlotIndex(pointerId))].get();
}

IObject* IInputSystem::GetPointerEventListener(int pointerId) const {
  const PointerEvent* slot = GetPointerEvent(pointerId);
  return slot ? slot->iObject.get() : nullptr;
}

const engine::PointerEventData* IInputSystem::GetPointerEventData(int pointerId) const {
  const PointerEvent* slot = GetPointerEvent(pointerId);
  // Pointer ids can share a slot, so the stored id is compared: after a press by -1, asking slot 0
  // for pointer 0 gives null.
  return slot && slot->eventData.pointerId == pointerId ? &slot->eventData : nullptr;
}

engine::Vector2 IInputSystem::GetCurrentWorldPosition(int pointerId) const {
  const PointerEvent* slot = GetPointerEvent(pointerId);
  return slot ? ToWorld(slot->eventData.position) : engine::Vector2{};
}

int IInputSystem::NoOfTouches() const {
  int n = 0;
  for (auto& slot : pointerEvents_)
    if (slot && slot->status != TouchStatus::Up) ++n;
  return n;
}

void IInputSystem::AddExternalPointerEvents(const engine::PointerEventData& eventData, IObject* newHandlingListener) {
  // Recorded as a new press, so tap timing and distance start over here. A previous owner that is
  // still held loses the finger at the next frame step.
  RecordPointerEvent(TouchStatus::Down, ToWorld(eventData.position), eventData, newHandlingListener);
}

void IInputSystem::AutoScroll() {
  // Works only while a pointer event is being handed out; at other times there is no finger
  // position to scroll by.
  if (!currentEventData_) return;
  IOScrollingObject* layer = room_.scrollingListner.get();
  if (!layer || !room_.Camera()) return;
  layer->AutoScroll(FromCentre(currentEventData_->position), currentEventData_->pointerId);
}

void IInputSystem::ReleaseAllPointers() {
  for (auto& slot : pointerEvents_) {
    if (!slot || !slot->iObject) continue;
    // Copied because OnPointerUp writes to this same slot, and a press started by a handler could
    // replace it.
    const engine::PointerEventData e = slot->eventData;
    OnPointerUp(e);
  }
}

void IInputSystem::ReleaseStaticPointers() {
  for (auto& slot : pointerEvents_) {
    IObject* held = slot ? slot->iObject.get() : nullptr;
    // Chosen by IsGroup, not by isStatic: fingers held by other objects are left alone.
    if (!held || !held->IsGroup()) continue;
    const engine::PointerEventData e = slot->eventData;
    OnPointerUp(e);
  }
}

}  // namespace Core
