/*
 * Turns touches, edge scrolling and scripted pans into one camera position. These sources mostly
 * write targetPosition, and IUpdate() then clamps it and carries it into camPosition, so a request
 * shows on screen only after the next update. Init() sets the floors, the limits and the start
 * position, so InitializeCameraPosition() has to run after it or the restored position is
 * overwritten. pointerId is the shared switch: while a finger holds the view, momentum and edge
 * scrolling pause, and a pan begun by StartPanning() ends.
 */
#include "core/IOScrollingObject.h"

#include "core/ParallaxEffectController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "library/Easing.h"
#include "core/IInputSystem.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Scene.h"

namespace Core {

namespace {
float Now() { return engine::Time::time(); }

// Null when the layer has no room as well as when the room has no camera, so callers test only the
// result.
engine::Camera* CameraOf(const IOScrollingObject* layer) {
  InteractiveSystem* room = layer->HeldSystem();
  return room ? room->Camera() : nullptr;
}
}  // namespace

IOScrollingObject::IOScrollingObject() = default;
IOScrollingObject::~IOScrollingObject() = default;

// --- set-up ------------------------------------------------------------------------

void IOScrollingObject::Init() {
  isStatic = true;
  InteractiveSystem* room = HeldSystem();
  if (!room) return;
  multiLevels = room->multilevelCameraTracks;
  engine::Camera* cam = room->Camera();
  const engine::Vector3 start = cam ? cam->transform()->localPosition() : engine::Vector3{};
  parallax = cam ? cam->GetComponentInChildren<ParallaxEffectController>(true) : nullptr;
  if (ParallaxEffectController* p = parallax.get()) p->Init(room);
  multiLevelIndex = 0;
  // Picks the floor nearest to the camera's start. With floors 0, 10, 20 and a start y of 13 the
  // distances are 13, 3 and 7, so index 1 wins. The strict comparison leaves a tie with the
  // earlier floor.
  for (size_t i = 1; i < multiLevels.size(); ++i)
    if (std::fabs(multiLevels[i] - start.y) < std::fabs(multiLevels[static_cast<size_t>(multiLevelIndex)] - start.y))
      multiLevelIndex = static_cast<int>(i);
  // With floors the start height snaps to the chosen one; without them the camera keeps its own y,
  // which also becomes both vertical limits below.
  const float y = multiLevels.empty() ? start.y : multiLevels[static_cast<size_t>(multiLevelIndex)];
  camPosition = {start.x, y, 0};
  targetPosition = camPosition;

  // The layer spans the room's own extent.
  auto* roomBox = room->GetComponent<engine::BoxCollider2D>();
  engine::BoxCollider2D* mine = MainCollider();
  if (roomBox && mine) {
    mine->SetOffset(roomBox->offset());
    mine->SetSize(roomBox->size());
    // The camera centre stays half a view away from each side. With Left() -15, Right() 15,
    // Width() 30 and cameraSize.x 20, h is 10 and the limits are -5 and 5. With cameraSize.x 40
    // the min() makes h 15, so both limits meet at 0 instead of crossing.
    const float h = 0.5f * std::min(room->cameraSize.x, Width());
    leftLimit = Left() + h;
    rightLimit = Right() - h;
  } else {
    // Without the room's extent there is nothing to scroll over.
    engine::Log::Warning(room->GetName() + ": the room has no box collider; its view does not scroll sideways");
    // Equal limits make the clamp in IUpdate() pin the view to its starting x.
    leftLimit = rightLimit = start.x;
  }
  bottomLimit = multiLevels.empty() ? y : multiLevels.front();
  topLimit = multiLevels.empty() ? y : multiLevels.back();
  // The soft limits start equal to the hard ones. They bound the target while no finger is down,
  // and the end point of scripted pans; the hard ones apply during a drag too.
  leftLimitSoft = leftLimit;
  rightLimitSoft = rightLimit;
  bottomLimitSoft = bottomLimit;
  topLimitSoft = topLimit;
}

// --- dragging the view -------------------------------------------------------------------

IObject* IOScrollingObject::OnPointerDown(engine::Vector2 worldPoint, int id) {
  // A second finger is swallowed without changing anything.
  if (pointerId != EMPTY) return this;
  // Claiming the pointer also freezes momentum. The old dragVelocity may still hold a value, but
  // IUpdate() does not use it during a drag and OnPointerUp() replaces it.
  pointerId = id;
  multiLevelScroll = false;
  dragStartTouch = lastTouch = {worldPoint.x, worldPoint.y, 0};
  draggedDistance = {};
  engine::Camera* cam = CameraOf(this);
  // Starts from where the camera really is, so distance left over from an unfinished glide is
  // dropped and does not mix with the drag.
  if (cam) targetPosition = cam->transform()->localPosition();
  lastTouchTime = Now();
  // Speeds of the previous drag would otherwise be averaged into this one's momentum.
  dragVelocities.clear();
  if (cam) {
    // Kept in viewport units because the camera moves under the finger during the drag, which
    // makes world points useless for judging a flick in MultilevelScroll().
    const engine::Vector3 v = cam->WorldToViewportPoint({worldPoint.x, worldPoint.y, 0});
    startViewport = {v.x, v.y};
  }
  startFrameCount = engine::Time::frameCount();
  return this;
}

IObject* IOScrollingObject::OnPointerDrag(engine::Vector2 worldPoint, int id) {
  if (id != pointerId) return nullptr;
  currentTouch = {worldPoint.x, worldPoint.y, 0};
  // Last minus current, because the camera moves against the finger. If lastTouch.x is 4 and the
  // finger is now at 3, the camera goes 1 to the right; the same screen spot then shows world x 4,
  // which is what lastTouch is set to below.
  draggedDistance = {lastTouch.x - worldPoint.x, lastTouch.y - worldPoint.y, 0};
  // Two drag events can arrive in one frame; an interval that is not
  // positive gives no speed, so the momentum stays finite.
  const float interval = Now() - lastTouchTime;
  if (interval > 0) {
    // World units per second: 0.2 units in 0.02 s is a sample of 10. A sixth sample pushes out the
    // oldest, so the average follows the end of the drag.
    dragVelocities.push_back(draggedDistance.x / interval);
    if (static_cast<int>(dragVelocities.size()) > kMaxDragSamples) dragVelocities.erase(dragVelocities.begin());
  }
  // Measured from the start of the drag and kept until the next OnPointerDown(), so a small wobble
  // in a sideways drag does not move the floor, while a drag that has once passed the threshold
  // stays vertical even if it comes back.
  if (std::fabs(worldPoint.y - dragStartTouch.y) > multiLevelScrolThreshold) multiLevelScroll = true;
  if (!multiLevelScroll || lockY) draggedDistance.y = 0;
  // Drags made while the view is held sideways do not pile up to throw it once freed.
  if (lockX) {
    draggedDistance.x = 0;
    dragVelocities.clear();
  }
  targetPosition.x += draggedDistance.x;
  targetPosition.y += draggedDistance.y;
  // The world point that lies under the finger once the camera has moved by
  // this step, so the view tracks the finger exactly.
  lastTouch = {worldPoint.x + draggedDistance.x, worldPoint.y + draggedDistance.y, 0};
  lastTouchTime = Now();
  return this;
}

IObject* IOScrollingObject::OnPointerUp(engine::Vector2 worldPoint, int id) {
  if (id != pointerId) return nullptr;
  lastTouch = {};
  pointerId = EMPTY;
  // A finger that rests before lifting gives no throw: if the last drag event is 0.1 s old or
  // older, the samples are ignored and the velocity becomes 0.
  const bool recent = Now() - lastTouchTime < kMomentumWindow;
  dragVelocity = recent && !dragVelocities.empty()
                     ? std::accumulate(dragVelocities.begin(), dragVelocities.end(), 0.0f) /
                           static_cast<float>(dragVelocities.size())
                     : 0.0f;
  // A vertical drag can leave the target between two floors; this settles it on one.
  if (!lockY) MultilevelScroll(worldPoint);
  OnReleased();
  return this;
}

// The nearest floor wins unless the release was a flick, which moves one floor on from
// multiLevelIndex, however short the distance covered.
void IOScrollingObject::MultilevelScroll(engine::Vector2 worldPoint) {
  int index = GetNearestLevelIndex();
  if (engine::Camera* cam = CameraOf(this)) {
    const float vy = cam->WorldToViewportPoint({worldPoint.x, worldPoint.y, 0}).y;
    // The duration is estimated as frames since the touch times the length of the current frame:
    // 12 frames of 1/60 s count as 0.2 s, which is under kFlickTime.
    const float held = engine::Time::deltaTime() * static_cast<float>(engine::Time::frameCount() - startFrameCount);
    if (std::fabs(vy - startViewport.y) > kFlickDistance && held < kFlickTime)
      // Content pushed up shows what lies below.
      index = vy > startViewport.y ? multiLevelIndex - 1 : multiLevelIndex + 1;
  }
  // A flick beyond the first or last floor gives an index outside the list, which
  // SetMultilevelIndex() clamps.
  SetMultilevelIndex(index, false);
}

bool IOScrollingObject::OnTap(engine::Vector2, int) {
  // A tap on the empty room closes an open character palette.
  if (InteractiveSystem* room = HeldSystem(); room && room->IsPlayMode()) room->GameplayHandler()->OnEmptySpaceTap();
  return true;
}

// --- each frame ----------------------------------------------------------------------------

void IOScrollingObject::IUpdate() {
  const float dt = engine::Time::deltaTime();
  const bool dragged = pointerId != EMPTY;
  if (!dragged) {
    // Runs before the clamps so that this frame's edge step is limited and shown in the same
    // update.
    AutoScrollStep();
    targetPosition.x += dragVelocity * dt;
    // The loss is per frame, not per second: with friction 0.05 a velocity of 10 becomes 9.5, then
    // 9.025. Clamp01 keeps a friction above 1 from reversing the direction.
    dragVelocity += (0 - dragVelocity) * engine::Mathf::Clamp01(friction);
    targetPosition.x = engine::Mathf::Clamp(targetPosition.x, leftLimitSoft, rightLimitSoft);
    targetPosition.y = engine::Mathf::Clamp(targetPosition.y, bottomLimitSoft, topLimitSoft);
  }
  if (!lockX) {
    targetPosition.x = engine::Mathf::Clamp(targetPosition.x, leftLimit, rightLimit);
    camPosition.x = targetPosition.x;
  } else {
    // While x is locked, the target is pulled back to the camera each frame. Steps and pans
    // requested meanwhile are dropped instead of making the view jump on unlocking.
    targetPosition.x = camPosition.x;
    dragVelocity = 0;
  }
  // After a release the camera covers a fifth of the remaining height per frame: from 10 units
  // away it has 8 left, then 6.4. With lockY set, camPosition.y is left as it is.
  if (!lockY) {
    // Floors ease in after a release and follow the finger while dragged.
    camPosition.y += (targetPosition.y - camPosition.y) * (dragged ? 1.0f : 0.2f);
    camPosition.y = engine::Mathf::Clamp(camPosition.y, bottomLimit, topLimit);
  }
}

// --- auto-scroll ---------------------------------------------------------------------------

bool IOScrollingObject::AutoScroll(engine::Vector2 o, int id) {
  bool border = false;
  if (std::fabs(o.x) >= autoScrollThreshold) {
    // A fixed distance per call, not scaled by the frame time. Limits are left to the callers
    // further on.
    targetPosition.x += o.x >= 0 ? kAutoScrollStep : -kAutoScrollStep;
    border = true;
  }
  if (std::fabs(o.y) >= autoScrollThreshold) {
    border = true;
    // Floors change one at a time. After a full second in the top or bottom border the view moves
    // one floor and the count restarts, so the next floor takes another second; leaving the border
    // clears it.
    autoMultiLevelScrollingTimeCount += engine::Time::deltaTime();
    if (autoMultiLevelScrollingTimeCount >= autoMultiLevelScrollingTime && !multiLevels.empty()) {
      const int next = engine::Mathf::Clamp(multiLevelIndex + (o.y < 0 ? -1 : 1), 0,
                                            static_cast<int>(multiLevels.size()) - 1);
      multiLevelIndex = next;
      targetPosition.y = multiLevels[static_cast<size_t>(next)];
      autoMultiLevelScrollingTimeCount = 0;
    }
  } else {
    autoMultiLevelScrollingTimeCount = 0;
  }
  // Remembered so that AutoScrollStep() goes on scrolling when the finger rests and sends no drag
  // events.
  if (border) autoScrollPointerId = id;
  return border;
}

// Looks up the held object and its finger afresh each time, because either may have gone since the
// last frame. Scrolling ends as soon as one is missing or the finger has left the border.
void IOScrollingObject::AutoScrollStep() {
  if (autoScrollPointerId == EMPTY) return;
  const int id = autoScrollPointerId;
  InteractiveSystem* room = HeldSystem();
  IInputSystem* input = room && room->Input().TakesTouches() ? &room->Input() : nullptr;
  engine::Camera* cam = room ? room->Camera() : nullptr;
  IObject* held = input ? input->GetPointerEventListener(id) : nullptr;
  const engine::PointerEventData* e = input ? input->GetPointerEventData(id) : nullptr;
  // The character palette never scrolls the view.
  if (held && !held->isStatic && held->id != ID::CHARACTER_PALETTE && e && cam) {
    if (AutoScroll(input->FromCentre(e->position), id)) {
      // Where the finger will point once the camera has made this frame's move.
      engine::Vector2 w = input->GetCurrentWorldPosition(id);
      // The world point still belongs to the unmoved camera. With camPosition.x 2 and a target of
      // 2.15, w.x grows by 0.15. The clamp matches the one IUpdate() applies next, so at a limit
      // the object is not pushed further than the view goes.
      if (!lockX) w.x += engine::Mathf::Clamp(targetPosition.x, leftLimit, rightLimit) - camPosition.x;
      if (IObject* moved = held->OnPointerDrag(w, id)) moved->AutoScrolled();
      return;
    }
  }
  autoScrollPointerId = EMPTY;
  autoMultiLevelScrollingTimeCount = 0;
}

// --- floors --------------------------------------------------------------------------------

void IOScrollingObject::SetMultilevelIndex(int index, bool snap) {
  if (multiLevels.empty()) return;
  // With three floors an index of 3 becomes 2 and -1 becomes 0. Without snap only the target
  // changes and IUpdate() eases the camera there, as long as lockY is off.
  multiLevelIndex = engine::Mathf::Clamp(index, 0, static_cast<int>(multiLevels.size()) - 1);
  targetPosition.y = multiLevels[static_cast<size_t>(multiLevelIndex)];
  if (snap) camPosition.y = targetPosition.y;
}

// Compares with the room's current camera height, not with the target. Without floors the index
// stays as it was.
int IOScrollingObject::GetNearestLevelIndex() const {
  if (multiLevels.empty()) return multiLevelIndex;
  InteractiveSystem* room = HeldSystem();
  const float y = room ? room->CameraPosition().y : camPosition.y;
  int best = 0;
  for (size_t i = 1; i < multiLevels.size(); ++i)
    if (std::fabs(multiLevels[i] - y) < std::fabs(multiLevels[static_cast<size_t>(best)] - y)) best = static_cast<int>(i);
  return best;
}

float IOScrollingObject::GetBottomLimit() const {
  engine::Camera* cam = CameraOf(this);
  const float top = multiLevels.empty() ? camPosition.y : multiLevels.back();
  return top - (cam ? cam->orthographicSize() : 0.0f);
}

// Moves only the target; the camera follows in the next IUpdate(), and not at all while lockX is
// set.
void IOScrollingObject::ChangeCameraPosition(float newX) {
  targetPosition.x = engine::Mathf::Clamp(newX, leftLimit, rightLimit);
}

// --- the per-run camera cache --------------------------------------------------------------

std::string IOScrollingObject::CacheKey(const nlohmann::json& configData) {
  // Scene name followed by the room id: scene "Town" with sceneId 7 gives "Town7". A string id is
  // added without quotes. Rooms without an id share the entry of their scene.
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  std::string key = active ? active->name() : std::string();
  if (configData.is_object())
    if (auto it = configData.find("sceneId"); it != configData.end() && !it->is_null())
      key += it->is_string() ? it->get<std::string>() : it->dump();
  return key;
}

// The map is static, so the entry outlives this layer. It is found again only if the room loads
// with the same scene name and sceneId.
void IOScrollingObject::SaveCameraPosition(const nlohmann::json& configData) {
  _camPositions[CacheKey(configData)] = camPosition;
}

void IOScrollingObject::InitializeCameraPosition(const nlohmann::json& savedCamera) {
  InteractiveSystem* room = HeldSystem();
  const std::string key = CacheKey(room ? room->_configData : nlohmann::json::object());
  // The position from this run wins over the one saved with the room; with neither, the start from
  // Init() stays.
  if (auto it = _camPositions.find(key); it != _camPositions.end()) {
    camPosition = it->second;
  } else if (!savedCamera.is_null()) {
    try {
      camPosition = savedCamera.get<engine::Vector3>();
    } catch (const std::exception&) {
      engine::Log::Warning("Unreadable \"cameraLocalPos\"; the camera keeps its start");
    }
  }
  // Without this the next update would carry the camera back toward the old target.
  targetPosition = camPosition;
}

// --- scripted pans -------------------------------------------------------------------------

void IOScrollingObject::StartPanning(float start, float end) {
  // Only the end is clamped; the start is taken as given and the camera jumps to it.
  end = engine::Mathf::Clamp(end, leftLimitSoft, rightLimitSoft);
  // Two pans would both write targetPosition.x, so the earlier one ends first.
  panCameraCoroutine.Stop();
  panCameraCoroutine = StartCoroutine(PanRoutine(start, end));
}

// The target stays at the last step, so the view rests where the pan was stopped.
void IOScrollingObject::StopPanning() { panCameraCoroutine.Stop(); }

engine::Routine IOScrollingObject::PanRoutine(float start, float end) {
  targetPosition.x = camPosition.x = start;
  // 101 steps of 0.01, one per frame; a finger on the view ends it.
  for (int step = 0; step <= 100; ++step) {
    if (pointerId != EMPTY) co_return;
    // Fast at first, slow at the end: panning from 0 to 10, step 50 is already at 7.5. The length
    // is counted in frames, so it varies with the frame rate.
    targetPosition.x = Easing::EaseOutQuad(start, end, static_cast<float>(step) / 100.0f);
    if (step == 100) co_return;
    co_await engine::Wait::NextFrame();
  }
}

void IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity, float smoothTime) {
  PanCameraSmoothly(start, end, velocity, smoothTime, false);
}

void IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity, float smoothTime,
                                          bool disableInput) {
  end = engine::Mathf::Clamp(end, leftLimitSoft, rightLimitSoft);
  // No handle is kept, so StopPanning() does not reach this pan. The -1 selects the test on the
  // camera itself.
  StartCoroutine(SmoothPanRoutine(start, end, velocity, smoothTime, disableInput, nullptr, -1));
}

void IOScrollingObject::PanCameraSmoothly(float start, float end, float velocity, float smoothTime,
                                          bool disableInput, std::function<void()> onCompleteAction) {
  end = engine::Mathf::Clamp(end, leftLimitSoft, rightLimitSoft);
  StartCoroutine(SmoothPanRoutine(start, end, velocity, smoothTime, disableInput, std::move(onCompleteAction), 0.25f));
}

// closeEnough < 0: run until the camera is within 0.1 of `end`; otherwise
// until the target is within closeEnough, then call onCompleteAction.
engine::Routine IOScrollingObject::SmoothPanRoutine(float start, float end, float velocity, float smoothTime,
                                                    bool disableInput, std::function<void()> onCompleteAction,
                                                    float closeEnough) {
  targetPosition.x = camPosition.x = start;
  if (disableInput) DetachInput();
  const float noLimit = std::numeric_limits<float>::infinity();
  // The first test waits for IUpdate() to carry the target into camPosition; the second looks at
  // the target alone and can end before the camera arrives.
  auto done = [&] {
    return closeEnough < 0 ? std::fabs(camPosition.x - end) <= 0.1f : std::fabs(end - targetPosition.x) <= closeEnough;
  };
  while (!done()) {
    // velocity is this coroutine's own copy: the argument gives the starting speed, and SmoothDamp
    // updates it from frame to frame.
    targetPosition.x =
        engine::Mathf::SmoothDamp(targetPosition.x, end, velocity, smoothTime, noLimit, engine::Time::deltaTime());
    co_await engine::Wait::NextFrame();
  }
  // Touches come back before the callback runs, so a callback that starts another input-holding
  // pan finds inputHeld_ cleared and can take them again.
  if (disableInput) AttachInput();
  if (onCompleteAction) onCompleteAction();
}

void IOScrollingObject::DetachInput() {
  InteractiveSystem* room = HeldSystem();
  // A second pan does not suspend twice, which keeps each Suspend(true) matched by one
  // Suspend(false).
  if (!room || inputHeld_ || !room->Input().TakesTouches()) return;
  room->Input().Suspend(true);
  inputHeld_ = true;
}

void IOScrollingObject::AttachInput() {
  InteractiveSystem* room = HeldSystem();
  // Releases only what this layer itself suspended.
  if (!room || !inputHeld_) return;
  room->Input().Suspend(false);
  inputHeld_ = false;
}

void IOScrollingObject::OnDestroy() {
  // A pan cut short must not leave the room without touches.
  AttachInput();
  IObject::OnDestroy();
}

// Floors and limits are not listed, since Init() works them out from the room.
void IOScrollingObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("lockX", lockX);
  f("lockY", lockY);
  f("autoScrollThreshold", autoScrollThreshold);
  f("multiLevelScrolThreshold", multiLevelScrolThreshold);
  f("friction", friction);
}

}  // namespace Core
