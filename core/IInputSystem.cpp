#include "core/IInputSystem.h"

#include "app/GameManager.h"

#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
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

IInputSystem::IInputSystem(InteractiveSystem* iSystem) : iSystem_(iSystem), listeners_(iSystem->touchColliders) {
  raycastHits_.reserve(kSlotCount);
}

int IInputSystem::SlotIndex(int pointerId) { return engine::Mathf::Clamp(pointerId, 0, kSlotCount - 1); }

engine::Vector2 IInputSystem::ToWorld(engine::Vector2 screen) const {
  engine::Camera* cam = iSystem_->Camera();
  if (!cam) return screen;
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

// --- hit test ----------------------------------------------------------------------------

void IInputSystem::OverlappingListeners(engine::Vector2 worldPos, const std::function<bool(IObject*)>& visit) {
  static const unsigned kTouchable = engine::Layers::Mask("Layer_Touchable");
  // A ray without direction: every touchable collider containing the point,
  // nearest to the viewer first. All hits lie at distance 0, so the
  // largest-distance-first order keeps the query's order.
  std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(worldPos, {0, 0}, kRayLength, kTouchable);
  raycastHits_.clear();
  for (auto& h : hits) raycastHits_.push_back(h.collider);
  // Look-ups happen as the walk reaches each hit (by id: a visit may destroy
  // the colliders it was shown).
  std::vector<int> keys;
  keys.reserve(hits.size());
  for (auto& h : hits) keys.push_back(h.collider->GetInstanceID());
  for (int key : keys) {
    auto it = listeners_.find(key);
    if (it == listeners_.end()) continue;
    if (visit(it->second)) return;
  }
  if (ScrollingLayerTakesTouches())
    if (IOScrollingObject* layer = iSystem_->scrollingListner.get()) visit(layer);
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
    slot->startWorldPos = slot->currentWorldPos = worldPoint;
    slot->startScreenPos = slot->currentScreenPos = e.position;
    slot->startFrame = slot->lastDragFrame = frame;
    slot->dragDistance = 0;
  } else {
    slot->dragDistance += e.delta.x * e.delta.x + e.delta.y * e.delta.y;
    if (status == TouchStatus::Dragged) {
      slot->currentWorldPos = worldPoint;
      slot->currentScreenPos = e.position;
      slot->lastDragFrame = frame;
    } else {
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
  engine::Camera* cam = iSystem_->Camera();
  if (!layer || !cam) return;
  const engine::Vector3 v = cam->ScreenToViewportPoint({currentEventData_->position.x, currentEventData_->position.y, 0});
  layer->AutoScroll({v.x - 0.5f, v.y - 0.5f}, currentEventData_->pointerId);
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
