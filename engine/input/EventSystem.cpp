/*
 * Turns queued raw pointer events into enter, exit, down, up, click and drag calls on scene
 * objects. Process drains the queue and Dispatch hands each event to Press, Move or Release, which
 * work on one PointerState per pointer id, kept in S(). Press picks the objects that later moves
 * and the release are delivered to. Handlers may destroy objects, so targets are held as weak
 * references and Fresh turns them into plain pointers just before a call.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/detail/WorldRaycast.h"
#include "engine/platform/Log.h"
#include "engine/ui/detail/UIRaycast.h"

namespace engine {

namespace {

constexpr float kMultiClickTime = 0.3f;

struct PointerState {
  PointerEventData data;
  Ref<SceneObject> rawPress, press, drag, clickTarget, lastPress;
  std::vector<Ref<SceneObject>> hovered;  // the entered object and its parents
  Ref<SceneObject> enter;
  // Life token of data.pressEventCamera, a plain pointer that cannot itself tell whether the
  // camera still exists.
  std::weak_ptr<bool> camLife;
  bool pressed = false;
};

struct State {
  std::map<int, PointerState> pointers;
  std::vector<Ref<Component>> screenHandlers;  // newest last
};

State& S() {
  static State s;
  return s;
}

// Hover handlers do not count here: a collider whose object and parents have only those is passed
// over by the world raycast.
bool HasPressHandler(const SceneObject* o) {
  using namespace ExecuteEvents;
  return CanHandle<IPointerDownHandler>(o) || CanHandle<IPointerUpHandler>(o) ||
         CanHandle<IPointerClickHandler>(o) || CanHandle<IBeginDragHandler>(o) || CanHandle<IDragHandler>(o) ||
         CanHandle<IEndDragHandler>(o);
}

bool PressHandlerInParents(SceneObject* o) {
  for (SceneObject* p = o; p; p = p->ParentObject())
    if (HasPressHandler(p)) return true;
  return false;
}

// The data handlers see, refreshed from the weak references so that nothing
// destroyed since the last event is handed out.
PointerEventData& Fresh(PointerState& ps) {
  PointerEventData& d = ps.data;
  d.rawPointerPress = ps.rawPress.get();
  d.pointerPress = ps.press.get();
  d.pointerDrag = ps.drag.get();
  d.pointerEnter = ps.enter.get();
  if (ps.camLife.expired() || !*ps.camLife.lock()) d.pressEventCamera = nullptr;
  d.used = false;
  return d;
}

// A world hit sets camera and a UI hit sets fromUI; an object with neither came from a screen
// handler.
struct Hit {
  SceneObject* object = nullptr;
  Camera* camera = nullptr;
  std::weak_ptr<bool> camLife;
  bool fromUI = false;
};

// UI, then world. Screen handlers are left to the caller.
Hit RaycastScene(Vector2 pos) {
  Hit h;
  if (SceneObject* ui = detail::RaycastUI(pos)) {
    h.object = ui;
    h.fromUI = true;
    return h;
  }
  h.object = detail::RaycastWorld(pos, PressHandlerInParents, &h.camera, &h.camLife);
  return h;
}

SceneObject* ScreenHandlerObject() {
  auto& list = S().screenHandlers;
  // Newest first; a disabled or destroyed handler is skipped, so an older one can take the press.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Component* c = it->get();
    if (ExecuteEvents::Listening(c) && dynamic_cast<IEventSystemHandler*>(c)) return c->gameObject();
  }
  return nullptr;
}

Hit ResolvePress(Vector2 pos) {
  Hit h = RaycastScene(pos);
  if (!h.object) h.object = ScreenHandlerObject();
  return h;
}

std::vector<SceneObject*> Chain(SceneObject* o) {
  std::vector<SceneObject*> out;
  for (SceneObject* p = o; p; p = p->ParentObject()) out.push_back(p);
  return out;
}

// Exit what is no longer hovered (leaf first), enter what newly is, stopping
// at the part of the hierarchy both share.
void UpdateHover(PointerState& ps, SceneObject* target) {
  // A null target goes on even when nothing is entered: the entered object may have been destroyed
  // while its parents still await their exit.
  if (ps.enter.get() == target && target) return;
  std::vector<SceneObject*> next = Chain(target);
  auto inNext = [&](SceneObject* o) { return std::find(next.begin(), next.end(), o) != next.end(); };
  std::vector<Ref<SceneObject>> old = ps.hovered;
  // The nearest object in both chains. Going from Icon < Button < Panel to Label < Panel, it is
  // Panel: Icon and Button get exits, Label gets an enter, and Panel hears nothing.
  SceneObject* common = nullptr;
  for (auto& r : old)
    if (SceneObject* o = r.get(); o && inNext(o)) { common = o; break; }

  // The new state is stored before any handler runs, so exit handlers already see the new
  // pointerEnter.
  ps.enter = target;
  ps.hovered.clear();
  for (SceneObject* o : next) ps.hovered.emplace_back(o);

  for (auto& r : old) {
    SceneObject* o = r.get();
    if (!o) continue;
    if (o == common) break;
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* h) { h->OnPointerExit(Fresh(ps)); });
  }
  std::vector<Ref<SceneObject>> enterList;
  for (SceneObject* o : next) {
    if (o == common) break;
    enterList.emplace_back(o);
  }
  for (auto& r : enterList)
    if (SceneObject* o = r.get())
      ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler* h) { h->OnPointerEnter(Fresh(ps)); });
}

void ProcessDrag(PointerState& ps) {
  PointerEventData& d = ps.data;
  SceneObject* drag = ps.drag.get();
  if (!drag) return;
  if (!d.dragging && d.IsPointerMoving()) {
    const float thr = EventSystem::pixelDragThreshold;
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag.
    const bool far = !d.useDragThreshold || (d.position - d.pressPosition).sqrMagnitude() >= thr * thr;
    if (far) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(Fresh(ps)); });
      // A handler may cancel the drag by clearing pointerDrag.
      if (!d.pointerDrag) ps.drag = nullptr;
      // Set even when the handler cancelled, so a cancelled drag also costs the press its click.
      d.dragging = true;
      d.eligibleForClick = false;
      // Dragging something other than what was pressed releases the press.
      if (SceneObject* press = ps.press.get(); press && press != ps.drag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(Fresh(ps)); });
        ps.press = nullptr;
      }
    }
  }
  if (d.dragging && d.IsPointerMoving())
    if (SceneObject* dg = ps.drag.get())
      ExecuteEvents::Execute<IDragHandler>(dg, [&](IDragHandler* h) { h->OnDrag(Fresh(ps)); });
}

void Move(PointerState& ps, Vector2 pos) {
  PointerEventData& d = ps.data;
  // Must come before position is overwritten, as delta is measured from the previous event.
  d.delta = pos - d.position;
  d.position = pos;
  // Drag handlers run before the hover raycast, which therefore sees objects where the drag has
  // put them.
  if (ps.pressed) ProcessDrag(ps);
  // Touches hover only while down; the mouse always does.
  if (ps.pressed || d.pointerId < 0) UpdateHover(ps, RaycastScene(pos).object);
}

// Sends up, then click, then end of drag, and clears the press state only afterwards, so all three
// handlers still see it.
void Release(PointerState& ps, Vector2 pos, bool allowClick) {
  if (pos != ps.data.position) Move(ps, pos);
  PointerEventData& d = ps.data;
  d.delta = Vector2{};
  if (SceneObject* press = ps.press.get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(Fresh(ps)); });
  if (allowClick && d.eligibleForClick) {
    SceneObject* target = ps.clickTarget.get();
    // Resolved like a press, screen handlers included, so those can be clicked too. Letting go
    // over another click target sends the up but no click.
    Hit over = ResolvePress(pos);
    if (target && ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.object) == target)
      ExecuteEvents::Execute<IPointerClickHandler>(target,
                                                   [&](IPointerClickHandler* h) { h->OnPointerClick(Fresh(ps)); });
  }
  if (d.dragging)
    if (SceneObject* dg = ps.drag.get())
      ExecuteEvents::Execute<IEndDragHandler>(dg, [&](IEndDragHandler* h) { h->OnEndDrag(Fresh(ps)); });
  ps.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  ps.press = nullptr;
  ps.drag = nullptr;
  ps.rawPress = nullptr;
  ps.clickTarget = nullptr;
  // Clears the plain pointers in data as well, since the references behind them are now null.
  Fresh(ps);
  // A lifted touch hovers over nothing, so everything it had entered gets its exit.
  if (d.pointerId >= 0) UpdateHover(ps, nullptr);
}

void Press(PointerState& ps, Vector2 pos) {
  if (ps.pressed) Release(ps, ps.data.position, false);  // a lost release: cancel quietly
  PointerEventData& d = ps.data;
  d.position = pos;
  d.delta = Vector2{};
  d.pressPosition = pos;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;

  Hit hit = ResolvePress(pos);
  // An object found only as a screen handler is not under the pointer, so it gets no enter.
  UpdateHover(ps, hit.fromUI || hit.camera ? hit.object : nullptr);
  ps.rawPress = hit.object;
  ps.camLife = hit.camLife;
  d.pressEventCamera = hit.camera;
  ps.pressed = true;

  SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit.object, [&](IPointerDownHandler* h) { h->OnPointerDown(Fresh(ps)); });
  // With no down handler, the nearest click handler, or failing that an up handler, counts as
  // pressed, so it can still get the up and have its clicks counted.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.object);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerUpHandler>(hit.object);

  const float now = Time::unscaledTime();
  // The gap runs from the previous press, not the first: presses on one object at 1.0, 1.2 and 1.4
  // s count 1, 2, 3, and one at 1.8 s starts again at 1.
  if (pressed && pressed == ps.lastPress.get() && now - d.clickTime < kMultiClickTime) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;

  ps.press = pressed;
  ps.lastPress = pressed;
  // Read back through the weak reference, because a down handler may have destroyed the object;
  // null then gives no target.
  ps.clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(ps.rawPress.get());
  ps.drag = ExecuteEvents::GetEventHandler<IDragHandler>(ps.rawPress.get());
  // Needed for pointerDrag: ProcessDrag takes a null there as a cancel, even when no begin handler
  // ran to refresh it.
  Fresh(ps);
}

}  // namespace

EventSystem* EventSystem::current() {
  static EventSystem instance;
  return &instance;
}

void EventSystem::AddScreenHandler(Component* c) {
  if (!c) {
    Log::Warning("EventSystem: AddScreenHandler(null) ignored");
    return;
  }
  if (!dynamic_cast<IEventSystemHandler*>(c))
    Log::Warning("EventSystem: screen handler " + c->GetName() + " implements no pointer handler");
  // Removing first prevents duplicates and makes a handler that is added again the newest.
  RemoveScreenHandler(c);
  S().screenHandlers.emplace_back(c);
}

void EventSystem::RemoveScreenHandler(Component* c) {
  auto& v = S().screenHandlers;
  // Also sweeps out entries whose component has been destroyed.
  v.erase(std::remove_if(v.begin(), v.end(), [c](const Ref<Component>& r) { return !r || r.get() == c; }), v.end());
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  auto it = S().pointers.find(pointerId);
  if (it == S().pointers.end()) return false;
  const PointerState& ps = it->second;
  // A lifted touch keeps its last position but is no longer over anything.
  if (!ps.pressed && pointerId >= 0) return false;
  return detail::RaycastUI(ps.data.position) != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) {
  auto it = S().pointers.find(pointerId);
  if (it == S().pointers.end()) return nullptr;
  return &Fresh(it->second);
}

SceneObject* EventSystem::RaycastAll(Vector2 screenPos) { return RaycastScene(screenPos).object; }

void EventSystem::Dispatch(const RawPointerEvent& e) {
  auto [it, isNew] = S().pointers.try_emplace(e.pointerId);
  PointerState& ps = it->second;
  if (isNew) {
    ps.data.pointerId = e.pointerId;
    // Seeds the position so that a pointer's first move has a zero delta instead of a jump from
    // the origin.
    ps.data.position = e.position;
  }
  switch (e.type) {
    case RawPointerEvent::Type::Down: Press(ps, e.position); break;
    case RawPointerEvent::Type::Move: Move(ps, e.position); break;
    case RawPointerEvent::Type::Up:
      // An up without a press, such as one whose down was dropped, calls no handler.
      if (ps.pressed) Release(ps, e.position, true);
      else ps.data.position = e.position;
      break;
  }
}

void EventSystem::Process() {
  // Taken even when disabled; otherwise old events would pile up and be replayed once enabled is
  // set again.
  std::vector<RawPointerEvent> events = Input::TakePointerEvents();
  if (!enabled) return;
  for (const RawPointerEvent& e : events) Dispatch(e);
}

void EventSystem::Reset() {
  S() = State{};
  enabled = true;
  pixelDragThreshold = 0.0f;
}

}  // namespace engine
