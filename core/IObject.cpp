// Selection, following the finger, moves, falls and the smaller services of a
// movable object. Hover, drop and the record are in IObjectDrop.cpp.
#include "core/IObject.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/IInputSystem.h"
#include "core/InteractiveSystem.h"
#include "library/Collider2DExtension.h"
#include "library/TransformExtension.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Core {

namespace {
// Falls back to the current room for an object that has none of its own. The result can still be
// null, so callers check it.
InteractiveSystem* RoomOf(const IObject* o) {
  if (auto* s = o->HeldSystem()) return s;
  return InteractiveSystem::Current();
}
}  // namespace

IObject::IObject() { colliders.assign(kColliderBufferSize, nullptr); }

// --- transform access ---------------------------------------------------------

engine::Vector3 IObject::Position() const { return transform()->position(); }
// World moves pass through OnPositionUpdate(), which may replace the point; SetLocalPosition()
// goes straight to the transform and skips that hook.
void IObject::SetPosition(engine::Vector3 p) { transform()->SetPosition(OnPositionUpdate(p)); }
engine::Vector3 IObject::LocalPosition() const { return transform()->localPosition(); }
void IObject::SetLocalPosition(engine::Vector3 p) { transform()->SetLocalPosition(p); }
engine::Quaternion IObject::LocalRotation() const { return transform()->localRotation(); }
void IObject::SetLocalRotation(engine::Quaternion q) { transform()->SetLocalRotation(q); }
engine::Vector3 IObject::LocalScale() const { return transform()->localScale(); }

void IObject::SetLocalScale(engine::Vector3 s) {
  // A running ScaleRoutine() would overwrite the new scale on its next frame.
  localScaleCoroutine.Stop();
  transform()->SetLocalScale(s);
}

// --- colliders ----------------------------------------------------------------

engine::Collider2D* IObject::FetchChildCollider(const char* childName, engine::Collider2D* shapeSource,
                                                const std::string& layer) {
  // Inactive children are searched too, so a switched-off child is reused instead of being created
  // a second time.
  engine::Transform* child = Library::TransformExtension::FindChildIncludingInactive(transform(), childName);
  if (!child) child = Library::TransformExtension::CreateChild(transform(), childName);
  engine::SceneObject* o = child->gameObject();
  if (auto* c = o->GetComponent<engine::Collider2D>()) return c;
  // Only a collider made here gets the layer and shape; an authored one
  // keeps its own.
  engine::Collider2D* c = Library::Collider2DExtension::AddLike(o, shapeSource);
  o->SetLayer(layer);
  if (shapeSource) Library::Collider2DExtension::CopyFrom(c, shapeSource);
  return c;
}

// Creates the collider on first use and caches it; a cached one that is being destroyed is fetched
// anew. Calling this can therefore add a child to the object.
engine::Collider2D* IObject::TouchCollider() {
  if (auto* c = touchCollider_.get(); c && !c->IsDestroying()) return c;
  touchCollider_ = FetchChildCollider("TouchCollider", MainCollider(), "Layer_Touchable");
  return touchCollider_.get();
}

engine::Collider2D* IObject::InteracteeCollider() {
  if (auto* c = interacteeCollider_.get(); c && !c->IsDestroying()) return c;
  // Takes its shape from the touch collider, so the first call may create both children.
  interacteeCollider_ = FetchChildCollider("InteracteeCollider", TouchCollider(), "Layer_Interactable");
  return interacteeCollider_.get();
}

int IObject::GetTouchableInstanceID() {
  auto* c = TouchCollider();
  // Without a touch collider the object's own id stands in, so there is still an id to return.
  return c ? c->GetInstanceID() : Object::GetInstanceID();
}

void IObject::ToggleAllColliders(bool value) {
  if (auto* c = MainCollider()) c->SetEnabled(value);
  if (auto* c = TouchCollider()) c->SetEnabled(value);
  // Read from the cache instead of through InteracteeCollider(), so that switching colliders does
  // not create one.
  if (auto* c = interacteeCollider_.get()) c->SetEnabled(value);
}

// --- entity overrides -----------------------------------------------------------

void IObject::OnCreated() {
  IEntity::OnCreated();
  // Called for its side effect: the child collider exists from here on.
  InteracteeCollider();
  // The place ResetPosition() later brings the object back to.
  StartPosition = transform()->position();
}

void IObject::Init() { IsRemovedFromPalette = true; }

void IObject::OnRegistered() {
  InteractiveSystem* room = HeldSystem();
  if (!room) return;
  room->RegisterIObject(this);
  room->RegisterTouchCollider(TouchCollider(), this);
  contactFilter.useTriggers = true;
}

void IObject::OnUnRegistered() {
  InteractiveSystem* room = HeldSystem();
  if (!room) return;
  // Taken before UnRegisterIObject(), so the key passed on is the one held on entry.
  const int key = touchKey_;
  room->UnRegisterIObject(this);
  // By the key it was registered under: the collider may be gone already.
  room->UnRegisterTouchKey(key, this);
}

// The smaller z compares as greater: with this object at z 2 and the other at 5 the result is 1.
// Equal depths and a null argument both give 0.
int IObject::CompareTo(IObject* other) {
  if (!other) return 0;
  const float mine = Position().z, theirs = other->Position().z;
  if (theirs > mine) return 1;
  if (theirs < mine) return -1;
  return 0;
}

// --- taking the pointer ---------------------------------------------------------

IObject* IObject::OnPointerDown(engine::Vector2 worldPoint, int pointerId) {
  // The first finger keeps the object; another one gets nullptr until it is let go.
  if (IsSelected()) return nullptr;
  touchPoint = worldPoint;
  const engine::Vector3 p = Position();
  // The object's position relative to the finger. Touched at (4, 3) while standing at (5, 3), it
  // keeps (1, 0), so it does not jump to centre itself under the finger.
  offset = engine::Vector2{p.x, p.y} - worldPoint;
  // Equal values give the first IUpdate() no leftover distance from an earlier drag.
  prevPos = currPos = {p.x, p.y};
  draggingPointerId = pointerId;
  if (InteractiveSystem* room = RoomOf(this)) room->Input().Hold(this);
  if (!isStatic) OnSelected();
  // Static objects own the pointer too, for a possible tap.
  return this;
}

// Frees the object from whatever held it before the finger takes over: it leaves its parent, moves
// to the drag depth and drops any running move, which would otherwise fight IUpdate() over the
// position.
void IObject::OnSelected() {
  if (!IsGeneratedFromPalette) SendOnSelectEvent();
  SetParent(nullptr, nullptr);
  const engine::Vector3 p = Position();
  SetPosition({p.x, p.y, InteractiveSystem::DRAG_Z_ORDER});
  moveCoroutine.Stop();
  StartCoroutine(ElevationRoutine());
  InteractiveSystem* room = RoomOf(this);
  // The palette's left edge is noted at pick-up; PaletteHandOverRoutine() compares the object's x
  // with it.
  if (room && room->IsCreateMode())
    if (IObject* palette = room->CreatorHandler()->Palette()) CreatorPaletteLeft = palette->Left();
}

// Raises the object above the finger by changing offset.y, not the position, so IUpdate() carries
// the lift along with the drag. An object let go within the delay is not lifted.
engine::Routine IObject::ElevationRoutine() {
  co_await engine::Wait::Seconds(kElevationDelay);
  if (!IsSelected()) co_return;
  const float from = offset.y, to = offset.y + elevationOffset;
  // Progress grows by 0.1 per frame, so the lift takes about ten frames at whatever frame rate.
  for (float progress = 0;; progress += 0.1f) {
    const float t = std::min(progress, 1.0f);
    offset.y = Easing::EaseOutCirc(from, to, t);
    if (t >= 1.0f) co_return;
    co_await engine::Wait::NextFrame();
  }
}

void IObject::SendOnSelectEvent() {
  // The name is changed first because the event below sends it.
  SetName(ChangeObjectName(GetName()));
  InteractiveSystem* room = RoomOf(this);
  const bool premade = room && room->townMode == "PR";
  Game::AnalyticsManager::Builder(premade ? Game::EventName::PR_Interaction : Game::EventName::CR_Interaction)
      .Add(Game::ParameterName::Entity, GetName())
      .Send();
}

IObject* IObject::OnPointerDrag(engine::Vector2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  // Only stores the point; IUpdate() does the moving. This keeps the pace tied to frames and not
  // to the number of drag events.
  touchPoint = worldPoint;
  if (!isStatic)
    if (InteractiveSystem* room = RoomOf(this)) room->Input().AutoScroll();
  return this;
}

// Expects OnPointerDrag() to have stored the shifted finger point first. Each call covers 30% of
// the remaining distance: from x 0 toward 10 the object goes to 3, then to 5.1. Depth is kept.
void IObject::AutoScrolled() {
  const engine::Vector3 p = Position();
  const engine::Vector2 target = touchPoint + offset;
  SetPosition({p.x + (target.x - p.x) * 0.3f, p.y + (target.y - p.y) * 0.3f, p.z});
}

IObject* IObject::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != draggingPointerId) return nullptr;
  LetGo();
  return this;
}

void IObject::LetGo() {
  // Cleared before OnReleased(), so the object no longer has a finger when the release is handled.
  draggingPointerId = EMPTY;
  if (!isStatic) OnReleased();
}

// --- following the finger -------------------------------------------------------

void IObject::IUpdate() {
  // Where the finger is (touchPoint) comes from the room's input, which
  // also lets go of an object whose finger has gone elsewhere.
  if (isStatic || draggingPointerId == EMPTY || !HeldSystem()) return;
  currPos = touchPoint + offset;
  // Measured from where the object was before the previous step: the lag is
  // part of how a held object feels.
  speed = currPos - prevPos;
  // prevPos lags one step behind. With the object at 0, the goal at 4, a multiplier of 10 and a dt
  // of 0.02, the first step goes to 0.8; the second still measures from 0 and adds another 0.8, to
  // 1.6; the third measures from 0.8 and adds 0.64.
  const engine::Vector3 p = Position();
  prevPos = {p.x, p.y};
  const float dt = engine::Time::deltaTime();
  SetPosition({p.x + speed.x * speedMultiplier.x * dt, p.y + speed.y * speedMultiplier.y * dt, p.z});
}

// --- moves ------------------------------------------------------------------------

void IObject::MoveTo(engine::Vector3 target, std::optional<LerpFunction> lerpFunction, bool isLocal) {
  // While the scene loads, or when the object is inactive, it is placed at once. OnFinish still
  // runs, so callers can rely on it in both cases.
  if (InteractiveSystem::IsSceneLoading() || !isActiveAndEnabled()) {
    if (isLocal) SetLocalPosition(target);
    else SetPosition(target);
    if (lerpFunction && lerpFunction->OnFinish) lerpFunction->OnFinish(this);
    return;
  }
  // Depth is set before the move starts and is not eased, so the object is drawn at its final
  // depth along the way.
  if (isLocal) {
    engine::Vector3 lp = LocalPosition();
    lp.z = target.z;
    SetLocalPosition(lp);
  } else {
    engine::Vector3 p = Position();
    p.z = target.z;
    SetPosition(p);
  }
  moveCoroutine.Stop();
  // Lets the routine tell at its end whether moveCoroutine still refers to it.
  ++moveGeneration_;
  moveCoroutine = StartCoroutine(MoveRoutine(target, std::move(lerpFunction), isLocal));
}

engine::Routine IObject::MoveRoutine(engine::Vector3 target, std::optional<LerpFunction> lf, bool isLocal) {
  const unsigned generation = moveGeneration_;
  const engine::Vector3 now = isLocal ? LocalPosition() : Position();
  const engine::Vector3 start{now.x, now.y, target.z};
  // Without a LerpFunction the step is fixed from the frame in which the move starts: a dt of 0.02
  // gives 0.1, so the target is reached after ten steps. Later changes in frame time do not alter
  // it.
  const float step = lf ? lf->SafeStep() : 5.0f * engine::Time::deltaTime();
  const EasingFunction ease = lf && lf->function ? lf->function : Easing::Linear;
  bool landingSound = lf && lf->playGroundHitSound;
  float alpha = 0;
  for (;;) {
    // Alpha can pass 1; clamping t makes the last position exactly the target.
    const float t = engine::Mathf::Clamp01(alpha);
    const engine::Vector3 p{ease(start.x, target.x, t), ease(start.y, target.y, t), ease(start.z, target.z, t)};
    if (isLocal) SetLocalPosition(p);
    else SetPosition(p);
    if (landingSound && alpha > LerpFunction::kGroundHitProgress) {
      // The step that plays the landing never ends the move.
      PlayGroundHitSound();
      landingSound = false;
    } else if (alpha >= 1.0f) {
      if (lf && lf->OnFinish) lf->OnFinish(this);
      // Read after OnFinish, so it records where the callback left the object.
      ModifiedPlacedPosition = Position();
      // OnFinish may have started the next move; keep its handle.
      if (generation == moveGeneration_) moveCoroutine = {};
      co_return;
    }
    if (lf) co_await lf->Wait();
    else co_await engine::Wait::NextFrame();
    alpha += step;
  }
}

void IObject::DropTo(float worldBottom, float zOrder) {
  const engine::Vector3 t = PositionAfterSettingBottom(worldBottom);
  const engine::Vector3 target{t.x, t.y, zOrder};
  // The height difference counts in both directions. Longer ways bounce through FallFromAbove();
  // shorter ones, and those of inactive objects, go to MoveTo().
  if (std::fabs(Position().y - t.y) > kFallDistance && isActiveAndEnabled()) {
    moveCoroutine.Stop();
    // If this is called from the OnFinish of a MoveRoutine(), the new number stops that routine
    // from clearing the handle of the fall.
    ++moveGeneration_;
    moveCoroutine = StartCoroutine(FallFromAbove(target));
  } else {
    MoveTo(target, std::nullopt, false);
  }
}

// Hangs the object by its top edge at the given height, then falls or glides as DropTo() does.
void IObject::DropTopToInteractorBottom(float worldBottom) {
  const engine::Vector3 t = PositionAfterSettingTop(worldBottom);
  float z = t.z;
  InteractiveSystem* room = RoomOf(this);
  if (room && room->mainGround) {
    const auto* box = MainCollider();
    const float halfHeight = box ? box->size().y / 2.0f : 0.0f;
    // Depth is taken at the object's lower edge: with t.y 4 and a box 2 high, the ground is asked
    // for height 3. Without a room or a main ground the depth from t stays.
    z = room->mainGround->GetZOrder(t.y - halfHeight);
  }
  if (isFloorMount) z += 10.0f;
  const engine::Vector3 target{t.x, t.y, z};
  if (std::fabs(Position().y - t.y) > kFallDistance && isActiveAndEnabled()) {
    moveCoroutine.Stop();
    ++moveGeneration_;
    moveCoroutine = StartCoroutine(FallFromAbove(target));
  } else {
    MoveTo(target, std::nullopt, false);
  }
}

engine::Routine IObject::FallFromAbove(engine::Vector3 target) {
  const engine::Vector3 start = Position();
  float value = 0, accumulated = 0;
  bool landingSound = true;
  for (;;) {
    // At 1.275 per second the whole fall takes about 0.78 s, whatever its height.
    accumulated += engine::Time::deltaTime() * 1.275f;
    // Half-way is the moment of first contact, so the sound plays there and not at the end of the
    // bounce.
    if (landingSound && value > 0.5f) {
      PlayGroundHitSound();
      landingSound = false;
    }
    // From half-way on x is given 1, which yields exactly target.x, so the bounce is purely
    // vertical.
    const float x = EaseOutSingleBounce(start.x, target.x, value < 0.5f ? value : 1.0f);
    const float y = EaseOutSingleBounce(start.y, target.y, value);
    SetPosition({x, y, target.z});
    // The exact comparison works because Clamp01 returns 1 itself once the sum has reached it.
    if (value == 1.0f) {
      ModifiedPlacedPosition = Position();
      co_return;
    }
    value = engine::Mathf::Clamp01(accumulated);
    co_await engine::Wait::NextFrame();
  }
}

// The first half falls with growing speed, the second rises and lands once more. From 10 to 0:
// value 0.25 gives 7.5, 0.5 gives 0, 0.75 gives 1 and 1 gives 0.
float IObject::EaseOutSingleBounce(float start, float end, float value) {
  const float d = end - start;
  if (value < 0.5f) {
    const float k = 2.0f * value;
    return start + d * k * k;
  }
  // One bounce of one world unit, whatever the height of the fall.
  const float a = value < 0.75f ? Easing::EaseOutQuad(0.0f, 1.0f, (value - 0.5f) * 4.0f)
                                : Easing::EaseInQuad(1.0f, 0.0f, (value - 0.75f) * 4.0f);
  // A fall bounces back above the end; a move upward bounces below it.
  return d <= 0 ? end + a : end - a;
}

void IObject::PlayGroundHitSound() {
  InteractiveSystem* room = RoomOf(this);
  if (Game::SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(dropSound, 1.0f);
}

// --- lerped scale and rotation ------------------------------------------------------

void IObject::SetLocalScaleLerped(engine::Vector3 s) {
  localScaleCoroutine.Stop();
  const IEntity* p = Parent();
  // A mirrored object has a negative x scale. Blending from -1 to 1 would pass through zero width,
  // so mirrored objects, or those under a mirrored parent, change at once.
  const bool mirrored = LocalScale().x < 0 || (p && p->transform()->localScale().x < 0);
  if (mirrored || !isActiveAndEnabled() || InteractiveSystem::IsSceneLoading()) {
    transform()->SetLocalScale(s);
    return;
  }
  localScaleCoroutine = StartCoroutine(ScaleRoutine(s));
}

engine::Routine IObject::ScaleRoutine(engine::Vector3 target) {
  const engine::Vector3 from = LocalScale();
  float alpha = 0;
  for (;;) {
    // Loading can begin in the middle of the blend; the scale then jumps to its target.
    if (InteractiveSystem::IsSceneLoading()) {
      transform()->SetLocalScale(target);
      co_return;
    }
    alpha = engine::Mathf::Clamp01(alpha + engine::Time::deltaTime() * scalingLerpSpeed);
    // Written to the transform directly, because SetLocalScale() would stop this very coroutine.
    transform()->SetLocalScale(engine::Vector3::Lerp(from, target, alpha));
    if (alpha >= 1.0f) co_return;
    co_await engine::Wait::NextFrame();
  }
}

void IObject::SetLocalRotationLerped(engine::Quaternion q) {
  if (InteractiveSystem::IsSceneLoading() || !isActiveAndEnabled()) {
    SetLocalRotation(q);
    return;
  }
  localRotationCoroutine.Stop();
  localRotationCoroutine = StartCoroutine(RotationRoutine(q));
}

engine::Routine IObject::RotationRoutine(engine::Quaternion target) {
  const engine::Quaternion from = LocalRotation();
  float alpha = 0;
  for (;;) {
    // LerpSpeed is the share per second: a value of 4 would finish the turn in a quarter of a
    // second.
    alpha = engine::Mathf::Clamp01(alpha + engine::Time::deltaTime() * LerpSpeed);
    SetLocalRotation(engine::Quaternion::Lerp(from, target, alpha));
    if (alpha >= 1.0f) co_return;
    co_await engine::Wait::NextFrame();
  }
}

// --- smaller services ---------------------------------------------------------------

engine::Routine IObject::ResetPosition(float timeToWait) {
  if (isStatic) {
    co_await engine::Wait::NextFrame();
    co_return;
  }
  // The object is hidden and made untouchable before it jumps to StartPosition, and stays so for
  // the whole wait.
  auto renderers = GetComponentsInChildren<engine::SpriteRenderer>(true);
  for (auto* r : renderers) r->SetEnabled(false);
  if (auto* c = TouchCollider()) c->SetEnabled(false);
  if (auto* c = MainCollider()) c->SetEnabled(false);
  SetPosition(StartPosition);
  co_await engine::Wait::Seconds(timeToWait);
  // The renderers are looked up again because the children may have changed during the wait; the
  // earlier pointers could be stale.
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetEnabled(true);
  if (auto* c = TouchCollider()) c->SetEnabled(true);
  if (auto* c = MainCollider()) c->SetEnabled(true);
  SetParent(nullptr, nullptr);
  // Ends like a normal release, so the object settles as if it had just been dropped at its start.
  OnReleased();
}

void IObject::StopAllCorotineOnObject() { StopAllCoroutines(); }

void IObject::IObjectGeneratedFromPalette() {
  IsGeneratedFromPalette = true;
  // Stays false until the hand-over routine finishes. An inactive object starts no routine, so the
  // flag is not raised from here.
  IsRemovedFromPalette = false;
  if (gameObject()->activeInHierarchy()) StartCoroutine(PaletteHandOverRoutine());
}

engine::Routine IObject::PaletteHandOverRoutine() {
  // Waits until the object is left of the edge noted in OnSelected(), or until the palette flag is
  // cleared elsewhere.
  co_await engine::Wait::Until([this] { return Position().x < CreatorPaletteLeft || !IsGeneratedFromPalette; });
  IsRemovedFromPalette = true;
  UpdateSortingGroup("Default");
}

void IObject::UpdateSortingGroup(const std::string& sortingLayerName) {
  // A sorting group orders its renderers as one, so setting the layer on the group is enough.
  if (auto* group = GetComponent<engine::SortingGroup>()) {
    group->SetSortingLayerName(sortingLayerName);
    return;
  }
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) r->SetSortingLayerName("Default");
}

// Destroys the whole scene object with its children, not just this component.
void IObject::DestroySceneNode() { engine::Destroy(gameObject()); }

bool IObject::OnDump(engine::Vector3) { return false; }
bool IObject::OnDump() { return false; }
bool IObject::OnBackButton() { return false; }

void IObject::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("isStatic", isStatic);
  f("dropSound", dropSound);
  f("isWallMount", isWallMount);
  f("isFloorMount", isFloorMount);
  f("elevationOffset", elevationOffset);
}

}  // namespace Core
