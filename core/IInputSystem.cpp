#include "core/IInputSystem.h"

#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/RoomInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Core {

namespace {
bool Usable(IObject* o) { return o && o->IsAlive() && !o->IsDestroying(); }
}  // namespace

IInputSystem::IInputSystem(InteractiveSystem* iSystem) : iSystem_(iSystem) {}

int IInputSystem::SlotIndex(int pointerId) { return engine::Mathf::Clamp(pointerId, 0, kSlotCount - 1); }

engine::Vector2 IInputSystem::ToWorld(engine::Vector2 screen) const { return iSystem_->Input().ToWorld(screen); }

void IInputSystem::OverlappingListeners(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) {
  iSystem_->Input().Hit(worldPos, visit);
}

std::vector<IObject*> IInputSystem::OverlappingListeners(engine::Vector2 worldPos) {
  std::vector<IObject*> out;
  OverlappingListeners(worldPos, [&](IObject* o) {
    out.push_back(o);
    return false;
  });
  return out;
}

// --- entry points --------------------------------------------------------------------------

IObject* IInputSystem::OnPointerDown(const engine::PointerEventData& e) {
  currentEventData_ = &e;
  const engine::Vector2 world = ToWorld(e.position);
  IObject* owner = nullptr;
  OverlappingListeners(world, [&](IObject* o) {
    if (!Usable(o)) return false;
    owner = o->OnPointerDown(world, e.pointerId);
    return owner != nullptr;
  });
  RecordPointerEvent(TouchStatus::Down, world, e, owner);
  currentEventData_ = nullptr;
  return owner;
}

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
    slot->dragDistance += e.delta.x * e.delta.x + e.delta.y * e.delta.y;
    if (status == TouchStatus::Up) {
      const float held = engine::Time::deltaTime() * static_cast<float>(frame - slot->startFrame);
      if (held < kTapMaxSeconds && slot->dragDistance < kTapMaxSqrDistance) OnTap(*slot);
    }
  }
  lastPointerEvent_ = pointerEvents_[index].get();
}

void IInputSystem::OnTap(const PointerEvent& data) {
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
  RecordPointerEvent(TouchStatus::Down, ToWorld(eventData.position), eventData, newHandlingListener);
}

void IInputSystem::AutoScroll() {
  if (!currentEventData_) return;
  IOScrollingObject* layer = iSystem_->scrollingListner.get();
  if (!layer || !iSystem_->Camera()) return;
  layer->AutoScroll(iSystem_->Input().FromCentre(currentEventData_->position), currentEventData_->pointerId);
}

void IInputSystem::ReleaseAllPointers() {
  for (auto& slot : pointerEvents_) {
    if (!slot || !slot->iObject) continue;
    const engine::PointerEventData e = slot->eventData;
    OnPointerUp(e);
  }
}

void IInputSystem::ReleaseStaticPointers() {
  for (auto& slot : pointerEvents_) {
    IObject* held = slot ? slot->iObject.get() : nullptr;
    if (!held || !held->IsGroup()) continue;
    const engine::PointerEventData e = slot->eventData;
    OnPointerUp(e);
  }
}

}  // namespace Core
