#pragma once
// The root of every room: the registry of its entities, the owner of its
// frame loop and load, and the keeper of the camera state. Entities reach it
// through their system link; scene-wide services (sound, merging, trash, the
// scrolling layer, touch input) hang off it. Its parts: the finger
// (IInputSystem), the room file (RoomStore) and the configuration it was
// opened with (RoomConfig).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ISceneRoot.h"
#include "core/IDroneController.h"
#include "core/ISystemHandler.h"
#include "core/PendingChildRecords.h"
#include "core/RoomConfig.h"
#include "core/SystemHandlerMode.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class Collider2D;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Game::inline Foundation { class SoundManager; }

namespace Core {

class IEntity;
class IObject;
class IInputSystem;
class IEMainGround;
class IOScrollingObject;
class ISystemHandler;
class MergerSystem;
class MergerScriptable;
class RoomStore;
class TrashSystem;

class InteractiveSystem : public engine::Component,
                          public Game::ISceneRoot,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
  ENGINE_COMPONENT(InteractiveSystem)
 public:
  // The z of an object while a finger holds it: in front of everything.
  static constexpr float DRAG_Z_ORDER = -45.0f;

  InteractiveSystem();
  ~InteractiveSystem() override;

  // --- scene data (authored or taken from the configuration) ---
  std::string sceneId;
  std::string townMode = "CR";
  bool _onlyPlayMode = false;
  bool OnlyPlayMode() const { return _onlyPlayMode; }
  std::vector<float> multilevelCameraTracks;
  engine::Ref<engine::SceneObject> lava;
  bool fireMode = false;
  engine::RoutineHandle lavaCoroutine;
  std::shared_ptr<engine::Sprite> fireSprite;
  std::shared_ptr<engine::Sprite> nonFireSprite;
  engine::Ref<engine::SceneObject> underConstructionAnim;
  // The room's day-night entity, when it has one: saved as "DayNightData".
  engine::Ref<IEntity> dayNight;
  engine::Ref<engine::ParticleSystem> bubbleSpawner;
  engine::Vector3 emitParams;  // where the next bubble appears
  bool ignoreCamControlAndPopinterEvents = false;
  // Rooms opened without the scene builder (test rooms, tools) load
  // themselves with `startConfig` when this is set.
  bool loadOnStart = false;
  void SetLoadOnStart(bool on) override { loadOnStart = on; }
  nlohmann::json startConfig = nlohmann::json::object();

  // --- registries, keyed by collider instance id (touchColliders: the
  // table the input's hit test reads) ---
  std::map<int, IEntity*> initializedEntities;
  std::map<int, IEntity*> iEntities;
  std::map<int, IObject*> iObjects;
  std::map<int, IObject*> touchColliders;

  // --- services and state ---
  engine::Camera* Camera() const { return camera_.get(); }
  engine::Vector2 cameraSize;
  engine::Vector3 cameraPosition;
  engine::Vector3 CameraPosition() const { return cameraPosition; }
  engine::Ref<IEMainGround> mainGround;
  engine::Ref<IOScrollingObject> scrollingListner;
  engine::Ref<TrashSystem> Trash;
  Game::SoundManager* Audio() const;
  engine::Ref<MergerSystem> mergerSystem;
  std::shared_ptr<MergerScriptable> mergerScriptable;
  bool IsInitialized = false;
  ISystemHandler* systemHandler = nullptr;  // the active mode, none until the load picks one
  ISystemHandler* GetActiveHandler() const { return systemHandler; }
  // The two mode handlers, made at creation (never null).
  ISystemHandler* CreatorHandler() const { return creator_.get(); }
  ISystemHandler* GameplayHandler() const { return gameplay_.get(); }
  // The mode handler of type T, null when neither is one.
  template <class T>
  T* Handler() const {
    if (auto* h = dynamic_cast<T*>(gameplay_.get())) return h;
    return dynamic_cast<T*>(creator_.get());
  }
  SystemHandlerMode systemHandlerMode = SystemHandlerMode::Gameplay;
  nlohmann::json _configData = nlohmann::json::object();
  engine::Ref<IObject> selectedIObject;
  // The drones' joystick, made by the first drone of the room.
  std::unique_ptr<IDroneController> droneController;
  // Child records of restored holders that wait for their frame.
  PendingChildRecords pendingChildRecords;
  bool IsUnderConstructionScene() const { return static_cast<bool>(underConstructionAnim); }

  // --- registration ---
  void RegisterIEntity(IEntity* iEntity);
  void UnRegisterIEntity(IEntity* iEntity);
  bool InitIEntity(IEntity* iEntity, int instanceID = -999);
  void RegisterIObject(IObject* iObject);
  void UnRegisterIObject(IObject* iObject);
  virtual void RegisterTouchCollider(engine::Collider2D* touchCollider, IObject* iObject);
  void UnRegisterTouchCollider(engine::Collider2D* touchCollider);
  // By the key `iObject` was registered under (its collider may be gone).
  void UnRegisterTouchKey(int key, IObject* iObject);
  IEntity* GetIEntityByInstanceId(int instanceId) const;

  // --- parts ---
  // The room's finger: every pointer of the room goes through it.
  IInputSystem& Input() const { return *input_; }
  RoomStore& Store() const { return *store_; }
  // The configuration of the current load, read once at its start.
  const RoomConfig& Config() const { return config_; }

  // --- modes ---
  bool IsPlayMode() const override;
  bool IsCreateMode() const;
  void ToggleSystemHandler();

  // --- room load ---
  engine::Routine OnSceneLoaded(nlohmann::json configData) override;
  // The unload: first the scrolling layer remembers the camera for this
  // room and configuration; writing the room file joins it with the room
  // save.
  engine::Routine OnSceneUnload() override;
  engine::Routine FetchAll();
  engine::Routine StartIObjects();
  // The room file's own part (RoomStore::Export): "items", "cameraLocalPos"
  // and, when the room has a day-night entity, "DayNightData".
  nlohmann::json ExportJSON();
  // RoomStore::SerializeChildren.
  static void SerializeChildren(engine::Transform* parent, nlohmann::json& children);
  // Writes `data` to "<sceneId>.json" (RoomStore::Write). False when nothing
  // was written (no scene id, or the write failed).
  bool SaveAll(const nlohmann::json& data);
  // True from the start of the load until its last step: the room on
  // screen is not yet the whole room, so it must not be saved.
  bool IsRoomLoading() const { return roomLoading_; }
  // The back key during the load of a room's file: the load stops where it
  // is and the room is left unsaved. True once that has happened.
  void AbandonLoad();
  bool LoadAbandoned() const override { return loadAbandoned_; }
  // x, y: the main box's offset; width, height: its size.
  engine::Rect ScrollingArea() const override;
  engine::Vector3 ViewPosition() const override { return cameraPosition; }
  // The camera's local position with y on the nearest floor track.
  engine::Vector3 SnappedCameraPosition() const;
  // The camera's local position (the kept one without a camera).
  engine::Vector3 CameraLocalPosition() const;
  // One saved object from its record ("guid", "pos", "rot"): a copy of the
  // catalogued template (a user-made object is used itself), child of the
  // root, joined to this room, named as its asset. Null, logged, when the
  // GUID yields no movable object.
  IObject* GenerateIObject(const nlohmann::json& node);
  // The fixed scene item a saved record without "guid" belongs to: the
  // movable object of the record's "name" placed directly under the root by
  // the scene itself, or null.
  IObject* FixedItemFor(const nlohmann::json& node) const;
  int AddSceneLoadedListener(std::function<void(const nlohmann::json&)> fn);
  void RemoveSceneLoadedListener(int id);

  // --- small services ---
  bool OnBackButton() override;
  bool IsInsideCamera(engine::Vector3 position) const;
  void SpawnBubble(engine::Vector3 position);
  void StartPanning();
  void SortOnInitialize();
  // `button` (may be none) shows the sprite of the mode the lava turns to.
  void ToggleLava(engine::Image* button);
  void SendAnalyticsEvents() override;
  void UpdateSelectedObjectOnDragFromPalette(IObject* newIObject);
  // Start of the current room visit: whole seconds of the clock since 1970.
  static double gameStartTime;

  // The room whose scene is active (the fallback of an entity's system).
  static InteractiveSystem* Current();
  // True while a scene load is in progress (the scene builder's or the
  // engine's): animated moves complete at once.
  static bool IsSceneLoading();
  // Replaces that test (tools and tests); an empty function restores it.
  static void SetSceneLoadingProbe(std::function<bool()> probe);

  // --- engine hooks ---
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // Closing the app inside a room keeps the room as leaving it does.
  void OnApplicationQuit() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  // The set-up at creation; derived rooms (the creators) replace it.
  virtual void SetUp();
  // One frame of the room loop.
  virtual void FrameStep();

 private:
  engine::Routine LavaRoutine();
  void RebuildObjectSnapshot();

  engine::Ref<engine::Camera> camera_;
  std::unique_ptr<ISystemHandler> creator_;
  std::unique_ptr<ISystemHandler> gameplay_;
  std::vector<engine::Ref<IObject>> objectSnapshot_;
  bool snapshotDirty_ = true;
  std::map<int, std::function<void(const nlohmann::json&)>> sceneLoadedListeners_;
  int nextListenerId_ = 1;
  bool setUpDone_ = false;
  bool roomLoading_ = false;
  bool loadAbandoned_ = false;
  // Written as left when the app closed; nothing of it is saved again.
  bool savedOnQuit_ = false;
  std::unique_ptr<IInputSystem> input_;
  std::unique_ptr<RoomStore> store_;
  RoomConfig config_;
};

}  // namespace Core
