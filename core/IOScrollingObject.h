#pragma once
// The room's scrolling layer: every touch nobody else took falls to it, and
// it computes the camera position the room reads each frame. Dragging empty
// space pans the view (with momentum after a flick), vertical drags change
// floors in rooms with several, a held object near the screen edge scrolls
// the view by itself, and scripted pans glide the camera. It never moves
// itself. It also remembers each room's camera for as long as the app runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IObject.h"

namespace Core {

class ParallaxEffectController;


class IOScrollingObject : public IObject {
  ENGINE_COMPONENT(IOScrollingObject)
 public:
  IOScrollingObject();
  ~IOScrollingObject() override;

  // Viewport distance from the screen centre (the screen spans -0.5..0.5)
  // beyond which a held object scrolls the view.
  float autoScrollThreshold = 0.4f;
  // Horizontal scrolling off (the build-mode trash sets it while hovered).
  bool lockX = false;
  // Vertical (floor) scrolling off.
  bool lockY = true;
  // The current drag has gone far enough vertically to change floors.
  bool multiLevelScroll = false;
  float multiLevelScrolThreshold = 1;
  int pointerId = EMPTY;
  int autoScrollPointerId = EMPTY;
  int multiLevelIndex = 0;
  // Camera y of each floor, lowest first.
  std::vector<float> multiLevels;
  // Seconds a held object must stay in the top or bottom border to change floor.
  static constexpr float autoMultiLevelScrollingTime = 1;
  float autoMultiLevelScrollingTimeCount = 0;
  engine::Vector3 dragStartTouch;
  // Where the finger is expected at the next drag event.
  engine::Vector3 lastTouch;
  engine::Vector3 currentTouch;
  engine::Vector3 draggedDistance;
  engine::Vector3 targetPosition;
  float lastTouchTime = 0;
  // Horizontal momentum after a release, world units per second.
  float dragVelocity = 0;
  // The camera position the room uses.
  engine::Vector3 camPosition;
  float leftLimit = 0, rightLimit = 0, topLimit = 0, bottomLimit = 0;
  float leftLimitSoft = 0, rightLimitSoft = 0, topLimitSoft = 0, bottomLimitSoft = 0;
  int startFrameCount = 0;
  engine::Vector2 startViewport;
  engine::RoutineHandle panCameraCoroutine;
  // The last drag speeds, at most kMaxDragSamples.
  std::vector<float> dragVelocities;
  // Share of the momentum lost per frame.
  float friction = 0.05f;
  // Camera positions by scene and room id, kept while the app runs.
  static inline std::map<std::string, engine::Vector3> _camPositions;

  static constexpr int kMaxDragSamples = 5;
  // A release later than this after the last drag keeps no momentum.
  static constexpr float kMomentumWindow = 0.1f;
  // A flick: more than this many viewport heights ...
  static constexpr float kFlickDistance = 0.2f;
  // ... in less than this many seconds.
  static constexpr float kFlickTime = 0.3f;
  static constexpr float kAutoScrollStep = 0.15f;

  // The room camera's parallax layers, set up with the layer and stepped
  // after every camera move; null when the camera has none.
  engine::Ref<ParallaxEffectController> parallax;

  void Init() override;
  // Neither an updated object nor a touch listener: the input system offers
  // it every pointer that no object took.
  void OnRegistered() override {}
  void OnUnRegistered() override {}
  bool OnObstructInteractee(IObject*) override { return false; }
  void IUpdate() override;
  IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  // Scrolls toward a screen border the held finger is near; true when it is
  // near one. `viewportOffset` is the finger's viewport position - (0.5, 0.5).
  virtual bool AutoScroll(engine::Vector2 viewportOffset, int pointerId);

  // --- floors ---
  void SetMultilevelIndex(int index, bool snap);
  int MultiTrackIndex() const { return multiLevelIndex; }
  void SetMultiTrackIndex(int index) { SetMultilevelIndex(index, false); }
  int GetNearestLevelIndex() const;
  bool IsMultiLevelScene() const { return multiLevels.size() > 1; }
  // The lowest point the view reaches: the top floor minus half the view.
  float GetBottomLimit() const;

  // --- limits and direct moves ---
  float LeftLimit() const { return leftLimit; }
  float RightLimit() const { return rightLimit; }
  void HorizontalScrollIncrement(float dx) { targetPosition.x += dx; }
  void ChangeCameraPosition(float newX);

  // --- the per-run camera cache ---
  // The room's unload remembers the camera under the scene and its id ...
  void SaveCameraPosition(const nlohmann::json& configData);
  // ... and its load brings it back (else the camera saved with the room,
  // null when the room file has none).
  void InitializeCameraPosition(const nlohmann::json& savedCamera);

  // --- scripted pans ---
  void StartPanning(float start, float end);
  void StopPanning();
  void PanCameraSmoothly(float start, float end, float velocity, float smoothTime);
  void PanCameraSmoothly(float start, float end, float velocity, float smoothTime, bool disableInput);
  void PanCameraSmoothly(float start, float end, float velocity, float smoothTime, bool disableInput,
                         std::function<void()> onCompleteAction);

  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The floor chosen when a drag ends.
  void MultilevelScroll(engine::Vector2 worldPoint);
  // Keeps a held object scrolling while its finger rests near the border.
  void AutoScrollStep();

 private:
  static std::string CacheKey(const nlohmann::json& configData);
  engine::Routine PanRoutine(float start, float end);
  engine::Routine SmoothPanRoutine(float start, float end, float velocity, float smoothTime, bool disableInput,
                                   std::function<void()> onCompleteAction, float closeEnough);
  void DetachInput();
  void AttachInput();
  // True while a pan of this layer holds the room's touches.
  bool inputHeld_ = false;
};

}  // namespace Core
