#pragma once
// Everything in a room that can be touched: props, furniture, food, tools,
// characters, palettes, the camera's scrolling layer. It takes a pointer,
// follows the finger with a slight lag, is moved along easing curves and
// falls with a bounce; while dragged it tracks the entity it hovers over and
// on release asks the entities under it, in a fixed order, to take it, block
// it or merge with it (the main ground takes what nobody took). It is saved
// as one JSON record.
#include <optional>
#include <string>
#include <vector>

#include "core/IEntity.h"
#include "core/LerpFunction.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Collider2D;
}

namespace Core {

class IObject : public IEntity {
 public:
  // Follow and lerp rates.
  static constexpr float LerpSpeed = 5.0f;
  static constexpr float scalingLerpSpeed = 5.0f;
  // Size of the overlap buffer; hits beyond it are not considered.
  static constexpr int kColliderBufferSize = 100;
  // Depths closer than this count as a tie and are ordered by distance.
  static constexpr float kDepthTieBand = 0.07f;
  // Seconds after a pick-up before the object floats up above the finger.
  static constexpr float kElevationDelay = 0.2f;
  // A DropTo further than this (world units, vertically) falls instead of sliding.
  static constexpr float kFallDistance = 2.0f;

  IObject();

  // --- authored ---
  // A static object takes the pointer (so it can be tapped) but is never
  // moved by the finger or resolved on release.
  bool isStatic = false;
  std::string dropSound = "object spawn";
  bool isWallMount = false;
  bool isFloorMount = false;
  float elevationOffset = 1.1f;

  // --- state ---
  bool IsGeneratedFromPalette = false;
  bool IsRemovedFromPalette = false;
  float CreatorPaletteLeft = 0;
  engine::Vector2 offset;
  engine::Vector2 speed;
  engine::Vector2 prevPos;
  engine::Vector2 currPos;
  engine::Vector2 touchPoint;
  engine::Vector2 speedMultiplier{10, 10};
  int draggingPointerId = EMPTY;
  std::vector<engine::Collider2D*> colliders;
  engine::ContactFilter2D contactFilter;
  engine::RoutineHandle moveCoroutine;
  engine::RoutineHandle localRotationCoroutine;
  engine::RoutineHandle localScaleCoroutine;
  engine::Vector3 ModifiedPlacedPosition;
  engine::Vector3 StartPosition;
  engine::Ref<IEntity> hoverInteractor;

  bool IsStatic() const { return isStatic; }
  void SetIsStatic(bool on) { isStatic = on; }
  bool IsSelected() const { return draggingPointerId != EMPTY; }
  // The room's input tells a held object where its finger is, once a frame.
  void FingerAt(engine::Vector2 worldPoint) { touchPoint = worldPoint; }
  // Lets go of the finger: the release (and, unless static, the drop).
  void LetGo();
  void SetElevationOffset(float value) { elevationOffset = value; }

  // World position; writes pass through OnPositionUpdate (y capped at 0,
  // hover tracking).
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 p);
  engine::Vector3 LocalPosition() const;
  void SetLocalPosition(engine::Vector3 p);
  engine::Quaternion LocalRotation() const;
  void SetLocalRotation(engine::Quaternion q);
  engine::Vector3 LocalScale() const;
  void SetLocalScale(engine::Vector3 s);
  // Animated at 5 per second, at once while a scene loads.
  void SetLocalScaleLerped(engine::Vector3 s);
  void SetLocalRotationLerped(engine::Quaternion q);

  engine::Collider2D* TouchCollider();
  engine::Collider2D* InteracteeCollider();
  int GetTouchableInstanceID();

  // --- overrides of the entity base ---
  void OnCreated() override;
  void Init() override;
  void InitInCreateMode() override {}
  void OnRegistered() override;
  void OnUnRegistered() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;

  // --- movable object calls ---
  // Ascending order with it runs from the furthest back to the nearest.
  virtual int CompareTo(IObject* other);
  virtual void IUpdate();
  virtual engine::Vector3 OnPositionUpdate(engine::Vector3 newPosition);
  virtual IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId);
  virtual void OnSelected();
  virtual void SendOnSelectEvent();
  virtual IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId);
  virtual void AutoScrolled();
  virtual IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId);
  virtual engine::Routine ResetPosition(float timeToWait);
  virtual void OnMoved(engine::Vector2 moveVector);
  virtual void OnReleased();
  virtual bool OnHoverEnter(IEntity* interactor);
  virtual bool OnHover(IEntity* interactor);
  virtual void OnHoverExit(IEntity* interactor);
  virtual bool OnTap(engine::Vector2 worldPos, int pointerId);
  virtual bool OnHandleInteractor(IEntity* interactor);
  virtual void DestroySceneNode();
  virtual void PlayGroundHitSound();
  virtual void DropTo(float worldBottom, float zOrder);
  virtual bool OnDump(engine::Vector3 dumpPosition);
  virtual bool OnDump();
  virtual void ToggleAllColliders(bool value);
  virtual bool OnBackButton();
  // Dropped against a wall whose floor is at `ground`: true when this
  // object takes over its own fall (a ball bouncing down) at depth `zOrder`.
  virtual bool FallFromWall(float /*ground*/, float /*zOrder*/) { return false; }
  // A ball caught by a hoop is asked to bounce back out from the floor line
  // `ground` at depth `zOrder`.
  virtual void BounceOut(float /*ground*/, float /*zOrder*/) {}
  // Reached a ground surface, before the surface decides whether it takes it.
  virtual void OnGroundSurfaceReached() {}
  // Chairs leave its rotation as it is when it sits down or gets up (a book
  // keeps lying as it was put).
  virtual bool KeepsRotationOnSeat() const { return false; }
  // True for a ball (the touch-passing wall piece lets balls by).
  virtual bool IsBall() const { return false; }
  // True for an adult's body garment: falling down a wall it is offered to a
  // garment lying below.
  virtual bool IsBodyGarment() const { return false; }
  // True while it lies piled on another object.
  virtual bool IsPiled() const { return false; }

  // The entities under the object, nearest first. The overlap runs when the
  // walk starts; each candidate is looked up (and tested against the object
  // and its own subtree) only when its turn comes. `visit` returns true to stop.
  virtual void GetCastedInteractors(const std::function<bool(IEntity*)>& visit);
  // Orders runs of hits within the depth tie band by distance.
  virtual void SortColliders(int count, std::vector<engine::Collider2D*>& hits);
  virtual void SortList(std::vector<engine::Collider2D*>& hits, int from, int to);

  // --- moves ---
  // Along `lerpFunction` (linear, 5 frame times per step when none), in
  // local or world space. At once while a scene loads or when inactive.
  void MoveTo(engine::Vector3 target, std::optional<LerpFunction> lerpFunction = std::nullopt, bool isLocal = false);
  void DropTopToInteractorBottom(float worldBottom);
  engine::Routine FallFromAbove(engine::Vector3 targetPosition);
  static float EaseOutSingleBounce(float start, float end, float value);
  void DisableInteraction() { ToggleAllColliders(false); }
  void EnableInteraction() { ToggleAllColliders(true); }
  void StopAllCorotineOnObject();
  void IObjectGeneratedFromPalette();
  void UpdateSortingGroup(const std::string& sortingLayerName);

  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine MoveRoutine(engine::Vector3 target, std::optional<LerpFunction> lerpFunction, bool isLocal);
  engine::Routine ElevationRoutine();
  engine::Routine ScaleRoutine(engine::Vector3 target);
  engine::Routine RotationRoutine(engine::Quaternion target);
  engine::Routine PaletteHandOverRoutine();
  engine::Collider2D* FetchChildCollider(const char* childName, engine::Collider2D* shapeSource,
                                         const std::string& layer);
  engine::Ref<engine::Collider2D> touchCollider_;
  engine::Ref<engine::Collider2D> interacteeCollider_;
  // Tells a finishing move whether a newer move has taken its handle.
  unsigned moveGeneration_ = 0;
  friend class InteractiveSystem;
  int touchKey_ = 0;
};

}  // namespace Core
