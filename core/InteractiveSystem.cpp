/*
 * Runs one room from set-up to save. Awake lists the room and prepares its registries, camera,
 * merger, ground, scrolling layer and put-away place. OnSceneLoaded then reads the configuration,
 * picks a mode handler, lets the store load the room and enters the mode. A frame steps input
 * first, then the objects, then the camera. Entities and objects sit in maps keyed by id, which
 * drops query and the frame loop reads through a snapshot. While a load is still running, leaving,
 * pausing and quitting do not save the room.
 */
#include "core/InteractiveSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "core/IEntity.h"
#include "core/IInputSystem.h"
#include "core/IOScrollingObject.h"
#include "core/ParallaxEffectController.h"
#include "core/IObject.h"
#include "core/MergerScriptable.h"
#include "core/MergerSystem.h"
#include "core/RoomStore.h"
#include "core/SystemHandlerFactory.h"
#include "core/TrashSystem.h"
#include "library/TransformExtension.h"
#include "core/surfaces/IEMainGround.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/PluginManager.h"

namespace Core {

namespace {
constexpr const char* kHandledException = "!!!!!!!!!!!!!!!!!!!! Handled Exception !!!!!!!!!!!!!!!!!!!!!!!!!!";

// Kept in the order the rooms woke, newest last; Current() relies on that. As a function static
// the list exists from its first use, whatever the order of start-up.
std::vector<InteractiveSystem*>& LiveRooms() {
  static std::vector<InteractiveSystem*> rooms;
  return rooms;
}

// Empty unless set; once set, its answer replaces the usual loading checks altogether.
std::function<bool()>& LoadingProbe() {
  static std::function<bool()> probe;
  return probe;
}

// A child of `root` with a box collider and the entity T, at local `pos`.
template <class T>
T* CreateChildEntity(engine::Transform* root, const char* name, engine::Vector3 pos) {
  engine::SceneObject* o = engine::SceneObject::Create(name, root->gameObject()->scene());
  o->transform()->SetParent(root, false);
  o->transform()->SetLocalPosition(pos);
  // The collider goes on before the entity, so it is already there when the entity component is
  // created.
  o->AddComponent<engine::BoxCollider2D>();
  return o->AddComponent<T>();
}
}  // namespace

// Whole seconds of the system clock. It is shared by all rooms, so the room that finished loading
// last sets it.
double InteractiveSystem::gameStartTime = 0;

// The handler makers must be registered before a room is constructed, since both handlers are used
// at once below. Reading an empty configuration gives config_ its defaults until a load replaces
// them.
InteractiveSystem::InteractiveSystem()
    : creator_(MakeSystemHandler(SystemHandlerMode::Creator)),
      gameplay_(MakeSystemHandler(SystemHandlerMode::Gameplay)),
      input_(std::make_unique<IInputSystem>(*this)),
      store_(std::make_unique<RoomStore>(*this)),
      config_(RoomConfig::Read(nlohmann::json::object())) {
  creator_->iSystem = this;
  gameplay_->iSystem = this;
}

// Defined here, where the input and store types are complete, as their owning pointers need in
// order to delete them.
InteractiveSystem::~InteractiveSystem() = default;

// --- lifecycle ---------------------------------------------------------------------------

void InteractiveSystem::Awake() {
  // Listed before the set-up, so Current() can already find this room while its entities
  // initialise.
  LiveRooms().push_back(this);
  // The rate-the-app prompt waits for an untouched room.
  if (Game::VuzozaRazAraz* prompt = Game::PluginManager::Instance()->VuzozaRazAraz.get())
    prompt->interactiveSystem = this;
  SetUp();
}

void InteractiveSystem::SetUp() {
  // A second run would clear the registries and create another put-away place.
  if (setUpDone_) return;
  setUpDone_ = true;
  // 1. Scene dressing.
  if (auto* anim = underConstructionAnim.get()) anim->SetActive(false);
  // The routine started here is held like every later one, so a toggle
  // stops it instead of leaving two routines fighting over the colours.
  if (lava) lavaCoroutine = StartCoroutine(LavaRoutine());

  // 2-3. Registries and camera.
  IsInitialized = false;
  camera_ = GetComponentInChildren<engine::Camera>(true);
  initializedEntities.clear();
  iEntities.clear();
  iObjects.clear();
  touchColliders.clear();
  if (engine::Camera* cam = camera_.get()) {
    // The orthographic size is half the view's height. Size 5 on a 1920 by 1080 screen gives a
    // height of 10 and a width of about 17.8; a screen height of 0 counts as square.
    const float h = 2.0f * cam->orthographicSize();
    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                             : 1.0f;
    cameraSize = {h * aspect, h};
    cameraPosition = cam->transform()->localPosition();
  }
  // Without authored levels the camera's starting height becomes the one track.
  if (multilevelCameraTracks.empty()) multilevelCameraTracks.push_back(cameraPosition.y);
  // Sorted so that the front is the lowest track, which SnappedCameraPosition uses as its
  // fallback.
  std::sort(multilevelCameraTracks.begin(), multilevelCameraTracks.end());

  // 4. Sound.
  if (Game::SoundManager* audio = Audio()) audio->Init();

  // 5. Merging.
  Game::AssetLoader* loader = Game::AssetLoader::instance();
  // The loader's table wins; the built-in default serves when there is no loader or it carries no
  // table.
  mergerScriptable = loader && loader->mergerTableAsset ? loader->mergerTableAsset : MergerScriptable::Default();
  if (!mergerSystem) {
    MergerSystem* m = nullptr;
    Library::TransformExtension::FetchComponentInChild<MergerSystem>(transform(), "mergerSystem", m);
    mergerSystem = m;
  }

  // 6. Main ground.
  if (!mainGround) mainGround = GetComponentInChildren<IEMainGround>(true);

  // 7.
  if (MergerSystem* m = mergerSystem.get()) m->Init(this);

  // 8. The scrolling layer (registration runs its Init).
  if (!scrollingListner) {
    scrollingListner = CreateChildEntity<IOScrollingObject>(transform(), "ScrollingObject", {0, 0, 100});
    scrollingListner->SetISystem(this);
  }

  // 9. The put-away place.
  Trash = CreateChildEntity<TrashSystem>(transform(), "Trash", {0, 0, 0});
  // Its collider only keys the registry; it must not catch drops.
  if (auto* box = Trash->MainCollider()) box->SetEnabled(false);
  Trash->SetISystem(this);

  // 10-12.
  StartCoroutine(StartIObjects());
  // Input starts last, when the registries, camera and scrolling layer it works with are in place.
  input_->Start();
  IsInitialized = true;
}

void InteractiveSystem::Start() {
  // Without loadOnStart the room waits for someone else to start OnSceneLoaded with a
  // configuration.
  if (loadOnStart) StartCoroutine(OnSceneLoaded(startConfig));
}

void InteractiveSystem::OnEnable() { input_->Listen(); }

void InteractiveSystem::OnDisable() { input_->StopListening(); }

void InteractiveSystem::OnDestroy() {
  input_->StopListening();
  auto& rooms = LiveRooms();
  // Taken off the list so that Current() cannot hand out a destroyed room.
  rooms.erase(std::remove(rooms.begin(), rooms.end(), this), rooms.end());
}

// Walks from the newest room back, so with several rooms alive the newest one in the active scene
// wins. If the active scene has none, the newest room of all is returned, and null when no room is
// alive.
InteractiveSystem* InteractiveSystem::Current() {
  auto& rooms = LiveRooms();
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
    if ((*it)->gameObject()->scene() == active) return *it;
  return rooms.empty() ? nullptr : rooms.back();
}

bool InteractiveSystem::IsSceneLoading() {
  if (auto& probe = LoadingProbe()) return probe();
  return Game::SceneBuilder::IsSceneLoading() || engine::SceneManager::IsLoading();
}

void InteractiveSystem::SetSceneLoadingProbe(std::function<bool()> probe) { LoadingProbe() = std::move(probe); }

Game::SoundManager* InteractiveSystem::Audio() const { return Game::SoundManager::Instance(); }

// --- registration --------------------------------------------------------------------------

void InteractiveSystem::RegisterIEntity(IEntity* iEntity) {
  if (!iEntity) return;
  const int key = iEntity->GetInstanceID();
  // The first entity under a key keeps it; a repeated registration changes nothing and sends no
  // second OnRegistered.
  if (iEntities.count(key)) return;
  // The result is not used: an entity whose set-up threw is logged and still registered. Its
  // set-up runs before the map entry exists, so a lookup by id does not find it yet.
  InitIEntity(iEntity, key);
  iEntities[key] = iEntity;
  // Remembered on the entity so that removal uses the key it was filed under instead of asking for
  // an id again.
  iEntity->registryKey_ = key;
  iEntity->OnRegistered();
}

void InteractiveSystem::UnRegisterIEntity(IEntity* iEntity) {
  if (!iEntity) return;
  auto it = iEntities.find(iEntity->registryKey_);
  // The entry must still be this entity. A key now held by another one is left alone, and an
  // entity that is not registered gets no OnUnRegistered.
  if (it == iEntities.end() || it->second != iEntity) return;
  iEntities.erase(it);
  iEntity->OnUnRegistered();
}

bool InteractiveSystem::InitIEntity(IEntity* iEntity, int instanceID) {
  if (!iEntity) return false;
  // EMPTY means the caller did not supply a key.
  if (instanceID == IEntity::EMPTY) instanceID = iEntity->GetInstanceID();
  try {
    // Init runs once per entity for the life of the scene; the mode set-up
    // on every registration.
    if (!initializedEntities.count(instanceID)) {
      iEntity->Init();
      // Marked after Init returns, so an Init that threw is tried again at the next registration.
      initializedEntities[instanceID] = iEntity;
    }
    // No mode is chosen until OnSceneLoaded has read the configuration; entities registered before
    // that get their Init alone.
    if (systemHandler) systemHandler->InitIEntity(iEntity);
  } catch (const std::exception& ex) {
    // Caught here so that one broken entity does not end the set-up or load of the whole room.
    engine::Log::Error(std::string(kHandledException) + iEntity->GetName() + " " + ex.what());
    return false;
  } catch (...) {
    engine::Log::Error(std::string(kHandledException) + iEntity->GetName() + " (unknown exception)");
    return false;
  }
  return true;
}

void InteractiveSystem::RegisterIObject(IObject* iObject) {
  if (!iObject) return;
  const int key = iObject->GetTouchableInstanceID();
  // The snapshot must match the map's key order. With keys 3 and 7 present, 9 can be appended,
  // while 5 belongs between them and forces a rebuild. An object whose key is already taken is not
  // added.
  if (iObjects.emplace(key, iObject).second) {
    iObject->touchKey_ = key;
    // A newcomer with the highest key (the usual case while a room loads)
    // goes on the end of the snapshot instead of rebuilding it, so a frame
    // costs no more for the objects already there.
    if (!snapshotDirty_ && std::prev(iObjects.end())->first == key) objectSnapshot_.emplace_back(iObject);
    else snapshotDirty_ = true;
  }
}

void InteractiveSystem::UnRegisterIObject(IObject* iObject) {
  if (!iObject) return;
  // Uses the key stored at registration, and the check below leaves the entry alone if another
  // object holds it.
  auto it = iObjects.find(iObject->touchKey_);
  if (it == iObjects.end() || it->second != iObject) return;
  iObjects.erase(it);
  snapshotDirty_ = true;
}

void InteractiveSystem::RegisterTouchCollider(engine::Collider2D* touchCollider, IObject* iObject) {
  if (!touchCollider || !iObject) return;
  // The first object to claim a collider keeps it; emplace does not overwrite.
  touchColliders.emplace(touchCollider->GetInstanceID(), iObject);
}

void InteractiveSystem::UnRegisterTouchCollider(engine::Collider2D* touchCollider) {
  if (touchCollider) touchColliders.erase(touchCollider->GetInstanceID());
}

void InteractiveSystem::UnRegisterTouchKey(int key, IObject* iObject) {
  // Removal by bare key, for a caller that has no collider to pass. The owner is checked so that
  // another object's entry under that key survives.
  if (auto it = touchColliders.find(key); it != touchColliders.end() && it->second == iObject) touchColliders.erase(it);
}

IEntity* InteractiveSystem::GetIEntityByInstanceId(int instanceId) const {
  // An unknown id gives null, which the drop walk relies on to skip colliders that belong to no
  // registered entity.
  auto it = iEntities.find(instanceId);
  return it == iEntities.end() ? nullptr : it->second;
}

// --- modes ------------------------------------------------------------------------------------

bool InteractiveSystem::IsPlayMode() const { return systemHandler == gameplay_.get(); }

engine::Rect InteractiveSystem::ScrollingArea() const {
  IOScrollingObject* layer = scrollingListner.get();
  engine::BoxCollider2D* box = layer ? layer->MainCollider() : nullptr;
  if (!box) return {};
  // The first two values are the collider's offset as it stands, with no half size taken off, in
  // the layer's local space. Without a layer or collider the area is empty.
  return {box->offset().x, box->offset().y, box->size().x, box->size().y};
}
// Both this and IsPlayMode are false while the room has no handler.
bool InteractiveSystem::IsCreateMode() const { return systemHandler == creator_.get() && !_onlyPlayMode; }

namespace {
// The mode value changes before the switch, but systemHandler changes after it has finished, so
// during the switch IsPlayMode and IsCreateMode still answer for the mode being left. A room
// without a handler is left as it is.
engine::Routine ToggleRoutine(InteractiveSystem* room) {
  ISystemHandler* gameplay = room->GameplayHandler();
  ISystemHandler* creator = room->CreatorHandler();
  if (room->systemHandler == gameplay) {
    // A play-only room never gets the build mode.
    if (room->OnlyPlayMode()) co_return;
    room->systemHandlerMode = SystemHandlerMode::Creator;
    co_await gameplay->SwitchTo(creator);
    room->systemHandler = creator;
  } else if (room->systemHandler == creator) {
    if (room->Input().TakesTouches()) room->Input().ReleaseStaticPointers();
    room->systemHandlerMode = SystemHandlerMode::Gameplay;
    co_await creator->SwitchTo(gameplay);
    room->systemHandler = gameplay;
  }
}
}  // namespace

void InteractiveSystem::ToggleSystemHandler() { StartCoroutine(ToggleRoutine(this)); }

// --- room load ----------------------------------------------------------------------------------

engine::Routine InteractiveSystem::OnSceneLoaded(nlohmann::json configData) {
  engine::Log::Info("Scene Loaded ");
  // Raised before the first wait, so a pause, quit or exit at any later point of the load finds it
  // set.
  roomLoading_ = true;
  // Anything but a JSON object is replaced by an empty one, so the later readers can count on an
  // object.
  _configData = configData.is_object() ? configData : nlohmann::json::object();
  config_ = RoomConfig::Read(_configData);
  sceneId = config_.sceneId;
  townMode = config_.townMode;
  _onlyPlayMode = config_.onlyPlayScene;
  gameplay_->iSystem = this;
  // A handler without a room returns from SwitchTo at once, which keeps a play-only room from
  // switching through it.
  creator_->iSystem = _onlyPlayMode ? nullptr : this;
  // Build mode wins when both flags are set. With neither, the room has no handler: it enters no
  // mode, and the camera follows the scrolling layer.
  if (config_.createMode && !_onlyPlayMode) systemHandler = creator_.get();
  else if (config_.playMode) systemHandler = gameplay_.get();
  else systemHandler = nullptr;
  // Reads Gameplay for a room without a handler too, so this value alone does not show that a mode
  // is active.
  systemHandlerMode = systemHandler == creator_.get() ? SystemHandlerMode::Creator : SystemHandlerMode::Gameplay;

  co_await FetchAll();
  // The build-mode dustbin is a drop target only while build mode is on
  // (its handler registers it on entering), play-only rooms included.
  creator_->OnEntitiesFetched();
  // The objects already in the scene settle before the store starts its load.
  co_await StartIObjects();
  if (!sceneId.empty()) co_await store_->Load(_configData);
  if (loadAbandoned_) {
    // The room is being left: it stays marked as loading, so nothing of
    // the half-made room is ever saved over its file.
    engine::Log::Info("Scene " + sceneId + " load abandoned");
    co_return;
  }
  // Null because no mode is being left.
  if (systemHandler) co_await systemHandler->OnEnter(nullptr);
  if (IsUnderConstructionScene() && systemHandler == gameplay_.get()) gameplay_->HidePalette();
  // Lowered once the mode has been entered, and before the listeners run; from here on the room
  // may be saved.
  roomLoading_ = false;

  // Iterates over a copy, so a listener may add or remove listeners, itself included, while the
  // loop runs.
  auto listeners = sceneLoadedListeners_;
  for (auto& [id, fn] : listeners)
    if (fn) fn(_configData);
  if (auto* music = gameObject()->GetComponent<engine::AudioSource>())
    if (Game::SoundManager* audio = Audio()) audio->SetSceneAudioPlayer(music);
  // Taken at the end of the load, so loading time does not count as time played.
  gameStartTime = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

void InteractiveSystem::AbandonLoad() {
  // Only a room that loads its file can be left half-made; the town map and
  // rooms without a mode keep the usual rule that back waits for the load.
  if (!roomLoading_ || loadAbandoned_ || sceneId.empty() || !systemHandler) return;
  engine::Log::Info("Back pressed while " + sceneId + " loads; leaving it");
  // Nothing is stopped here: OnSceneLoaded looks at the flag after the store's load returns and
  // ends there, with roomLoading_ still set.
  loadAbandoned_ = true;
}

engine::Vector3 InteractiveSystem::CameraLocalPosition() const {
  if (engine::Camera* cam = camera_.get()) return cam->transform()->localPosition();
  return cameraPosition;
}

engine::Vector3 InteractiveSystem::SnappedCameraPosition() const {
  engine::Vector3 p = CameraLocalPosition();
  if (multilevelCameraTracks.empty()) return p;
  // The nearest track closer than 100 (the earlier on a tie), else the lowest.
  float best = multilevelCameraTracks.front();
  // With tracks 0 and 10, a camera at 5 is equally far from both, and the strict comparison keeps
  // 0. A camera at 250 is 100 or more from either, so it also goes to 0.
  float bestDistance = 100.0f;
  for (float track : multilevelCameraTracks) {
    const float d = std::fabs(track - p.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = track;
    }
  }
  p.y = best;
  return p;
}

nlohmann::json InteractiveSystem::ExportJSON() { return store_->Export(); }

void InteractiveSystem::SerializeChildren(engine::Transform* parent, nlohmann::json& children) {
  RoomStore::SerializeChildren(parent, children);
}

bool InteractiveSystem::SaveAll(const nlohmann::json& data) { return store_->Write(data); }

engine::Routine InteractiveSystem::OnSceneUnload() {
  engine::Log::Info("Scene OnSceneUnload");
  // Done before anything is saved, and for a room without a handler too.
  if (IOScrollingObject* layer = scrollingListner.get()) layer->SaveCameraPosition(_configData);
  if (systemHandler) {
    if (roomLoading_) {
      // Leaving before the room has come back whole: its file still holds
      // the whole room, and a save now would lose what had not appeared yet.
      engine::Log::Warning("Scene " + sceneId + " is still loading; its file is kept as it was");
      co_return;
    }
    // The quit has already written the room, so the unload that may follow does not write it
    // again.
    if (savedOnQuit_) co_return;
    co_await store_->Save(RoomStore::Occasion::Unload);
  } else if (config_.nextSceneType == Game::SceneType::SCENE_SELECTION) {
    // A room without a handler has no items to save; its camera is kept when the next scene is the
    // scene selection.
    store_->WriteTownMapCamera();
  }
}

IObject* InteractiveSystem::GenerateIObject(const nlohmann::json& node) {
  std::string guid;
  if (node.is_object())
    if (auto it = node.find("guid"); it != node.end() && it->is_string()) guid = it->get<std::string>();
  // A record without a usable guid takes the same path as an unknown one: a warning and null, so
  // callers must check the result.
  IObject* asset = guid.empty() ? nullptr : Game::AssetLoader::LoadAssetByGUID<IObject>(guid);
  if (!asset) {
    engine::Log::Warning("<color=#00ffff>" + guid + " Not found \n JSON : " + engine::JsonFile::Excerpt(node) + "</color>");
    return nullptr;
  }
  // The asset's own placement is the fallback for whatever the record lacks.
  engine::Vector3 pos = asset->transform()->position();
  engine::Quaternion rot = asset->transform()->rotation();
  try {
    // Read before the rotation, so a record with a good "pos" and a bad "rot" keeps its position
    // and takes the asset's rotation.
    if (node.contains("pos")) pos = node["pos"].get<engine::Vector3>();
    if (node.contains("rot")) rot = node["rot"].get<engine::Quaternion>();
  } catch (const std::exception& ex) {
    engine::Log::Warning(guid + ": unreadable position in its record (" + ex.what() + ")");
  }
  IObject* o = asset;
  if (asset->CustomizedGuid().empty()) {
    o = engine::Instantiate(asset, transform());
  } else {
    // A user-made asset is delivered live: it is placed itself.
    asset->transform()->SetParent(transform(), true);
  }
  if (!o) return nullptr;
  // "pos" and "rot" are world values, so they are applied after the parent is set.
  o->transform()->SetPosition(pos);
  o->transform()->SetRotation(rot);
  // Gives the new object the asset's name, which ToJSON later writes into its record.
  o->SetName(asset->GetName());
  // The room is handed over last, when the object's place, rotation and name are set.
  o->SetISystem(this);
  return o;
}

// Matches a record without a guid to an object that came with the scene: a direct child of the
// root, with no prefab guid and the same name. If several share the name, the first child wins.
IObject* InteractiveSystem::FixedItemFor(const nlohmann::json& node) const {
  if (!node.is_object() || node.contains("guid")) return nullptr;
  auto name = node.find("name");
  if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) return nullptr;
  for (engine::Transform* child : transform()->children()) {
    auto* o = child->gameObject()->GetComponent<IObject>();
    if (o && o->prefabGuid.empty() && o->GetName() == *name) return o;
  }
  return nullptr;
}

engine::Routine InteractiveSystem::FetchAll() {
  // Collected first and checked again below, because handing the room to one entity may change the
  // tree or destroy another.
  std::vector<engine::Ref<IEntity>> found;
  for (IEntity* e : GetComponentsInChildren<IEntity>(false)) found.emplace_back(e);
  for (auto& e : found)
    if (IEntity* entity = e.get()) entity->SetISystem(this);
  co_return;
}

engine::Routine InteractiveSystem::StartIObjects() {
  // Works on a copy, since a drop can register, unregister or merge objects and so change the map.
  std::vector<engine::Ref<IObject>> objects;
  for (auto& [key, o] : iObjects) objects.emplace_back(o);
  // Furthest back first, so what stands in front settles onto what is behind.
  std::stable_sort(objects.begin(), objects.end(), [](const engine::Ref<IObject>& a, const engine::Ref<IObject>& b) {
    return a && b && a->CompareTo(b.get()) < 0;
  });
  // Each object goes through the ordinary drop, as if just let go. One that an earlier drop
  // destroyed is passed over.
  for (auto& o : objects)
    if (IObject* obj = o.get()) obj->OnReleased();
  co_return;
}

int InteractiveSystem::AddSceneLoadedListener(std::function<void(const nlohmann::json&)> fn) {
  // The id is what RemoveSceneLoadedListener needs. Ids count upward and are not given out again
  // after a removal.
  const int id = nextListenerId_++;
  sceneLoadedListeners_[id] = std::move(fn);
  return id;
}

void InteractiveSystem::RemoveSceneLoadedListener(int id) { sceneLoadedListeners_.erase(id); }

// --- frame step -----------------------------------------------------------------------------------

void InteractiveSystem::Update() { FrameStep(); }

void InteractiveSystem::RebuildObjectSnapshot() {
  objectSnapshot_.clear();
  objectSnapshot_.reserve(iObjects.size());
  // Follows the map's key order, which the shortcut in RegisterIObject depends on.
  for (auto& [key, o] : iObjects) objectSnapshot_.emplace_back(o);
  snapshotDirty_ = false;
}

void InteractiveSystem::FrameStep() {
  // Objects that join or leave during the loop take effect next frame.
  if (snapshotDirty_) RebuildObjectSnapshot();
  // Held objects learn where their fingers are before anything moves.
  input_->FrameStep();
  // The length is fixed before the loop, so objects appended meanwhile wait a frame. Going by
  // index stays valid when an append moves the vector's storage.
  const auto snapshot = objectSnapshot_.size();
  for (size_t i = 0; i < snapshot && i < objectSnapshot_.size(); ++i)
    if (IObject* o = objectSnapshot_[i].get()) o->IUpdate();
  if (droneController) droneController->UpdateDroneControllerPosition();

  // Holds the layer, camera and parallax still; input, objects and the drone have already had
  // their step.
  if (ignoreCamControlAndPopinterEvents) return;
  IOScrollingObject* layer = scrollingListner.get();
  // Stepped before the camera, so the camPosition read below is this frame's.
  if (layer) layer->IUpdate();
  engine::Vector3 next;
  if (systemHandler) {
    next = systemHandler->UpdateCamera(cameraPosition);
  } else {
    const engine::Vector3 cam = layer ? layer->camPosition : cameraPosition;
    next = {cam.x, cam.y, -50.0f};
  }
  cameraPosition = next;
  if (engine::Camera* cam = camera_.get()) {
    // The threshold is a squared distance: moves shorter than 0.00001 are not written, which
    // leaves a resting camera's transform untouched.
    if ((cam->transform()->localPosition() - next).sqrMagnitude() >= 1e-10f) cam->transform()->SetLocalPosition(next);
  }
  // Runs after the camera has been placed, so the parallax works from this frame's view.
  if (layer)
    if (ParallaxEffectController* parallax = layer->parallax.get()) parallax->IUpdate();
}

// --- pointer entry ----------------------------------------------------------------------------------

void InteractiveSystem::OnPointerDown(engine::PointerEventData& e) { input_->PointerDown(e); }

void InteractiveSystem::OnDrag(engine::PointerEventData& e) { input_->Drag(e); }

void InteractiveSystem::OnPointerUp(engine::PointerEventData& e) { input_->PointerUp(e); }

void InteractiveSystem::OnApplicationPause(bool paused) {
  // Nothing to keep before the set-up, or while a scripted pan holds input.
  // A held object is dropped (its drop resolved) before anything is kept.
  if (!paused || !input_->ReleaseForPause()) return;
  if (roomLoading_) {
    // Half a room would replace the whole one in its file.
    engine::Log::Info("Paused while " + sceneId + " is loading; not saved");
    return;
  }
  // The pause's save waits for nothing: it is written before this returns.
  engine::Routines::Start(store_->Save(RoomStore::Occasion::Pause));
}

void InteractiveSystem::OnApplicationQuit() {
  // ReleaseForPause comes last in the test, so held objects are not dropped when there is no mode
  // to save or the save is already made.
  if (!systemHandler || savedOnQuit_ || !input_->ReleaseForPause()) return;
  if (roomLoading_) {
    engine::Log::Info("Closed while " + sceneId + " is loading; its file is kept as it was");
    return;
  }
  // Set before the save starts, so a second quit call or an unload during it does not begin
  // another.
  savedOnQuit_ = true;
  // Runs to its end before this returns: no handler's unload waits a frame.
  engine::Routines::Start(store_->Save(RoomStore::Occasion::Unload));
}

// --- small services ---------------------------------------------------------------------------------

bool InteractiveSystem::OnBackButton() {
  // An open character palette is closed first.
  if (gameplay_->OnBack()) return true;
  // Copied because an object may destroy itself or others when it answers. They are asked in key
  // order, not by depth, and the first that answers true ends the search.
  std::vector<engine::Ref<IObject>> objects;
  for (auto& [key, o] : iObjects) objects.emplace_back(o);
  for (auto& o : objects)
    if (IObject* obj = o.get(); obj && obj->OnBackButton()) return true;
  return false;
}

bool InteractiveSystem::IsInsideCamera(engine::Vector3 position) const {
  // Tests the horizontal extent alone, edges excluded: with the camera at x 2 and a width of 10,
  // an x between -3 and 7 is inside at any height.
  return cameraPosition.x - cameraSize.x / 2 < position.x && position.x < cameraPosition.x + cameraSize.x / 2;
}

void InteractiveSystem::SpawnBubble(engine::Vector3 position) {
  // Recorded even when no spawner is set.
  emitParams = position;
  if (engine::ParticleSystem* ps = bubbleSpawner.get()) {
    ps->transform()->SetPosition(position);
    ps->Emit(1);
  }
}

void InteractiveSystem::StartPanning() {
  IOScrollingObject* layer = scrollingListner.get();
  engine::Camera* cam = camera_.get();
  if (!layer || !cam) return;
  const float x = cam->transform()->position().x;
  // A camera at x 3 passes 23 and 3.
  layer->StartPanning(x + 20.0f, x);
}

namespace {
// Parents come before their children. SortOnInitialize needs this: moving a parent shifts its
// children, which then get their own world depth.
void VisitPreOrder(engine::Transform* t, const std::function<void(engine::Transform*)>& fn) {
  fn(t);
  for (engine::Transform* c : t->children()) VisitPreOrder(c, fn);
}
}  // namespace

void InteractiveSystem::SortOnInitialize() {
  IEMainGround* ground = mainGround.get();
  if (!ground) return;
  // GetZOrder is called on the ground below, so it is given its room first.
  ground->SetISystem(this);
  VisitPreOrder(transform(), [&](engine::Transform* t) {
    if (!t->gameObject()->CompareTag("SortOnInitialize")) return;
    // The bottom edge comes from the box collider if there is one, else from the sprite, else the
    // object's own origin is used.
    float bottom = t->position().y;
    if (auto* box = t->gameObject()->GetComponent<engine::BoxCollider2D>()) bottom = box->bounds().min().y;
    else if (auto* sr = t->gameObject()->GetComponent<engine::SpriteRenderer>()) bottom = sr->bounds().min().y;
    engine::Vector3 p = t->position();
    // Depth alone changes; x and y are written back as they were.
    p.z = ground->GetZOrder(bottom);
    t->SetPosition(p);
  });
}

engine::Routine InteractiveSystem::LavaRoutine() {
  // Decided once at the start: opaque white when fireMode is set, fully transparent otherwise.
  const engine::Color target = fireMode ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
  constexpr float kDuration = 1.5f;
  float timer = 0;
  do {
    if (engine::SceneObject* l = lava.get()) {
      const float t = engine::Mathf::Clamp01(timer / kDuration);
      // Blends from the colour reached so far, not from the starting one, so the steps compound.
      // At 0.75 s, t is 0.5 and one step covers half of what is left.
      for (auto* r : l->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetColor(engine::Color::Lerp(r->color(), target, t));
    }
    co_await engine::Wait::Seconds(0.02);
    timer += engine::Time::deltaTime();
  } while (timer < kDuration);
  // Flipped after a full fade. One that is stopped midway leaves it unchanged, and the next fade
  // heads for the same target.
  fireMode = !fireMode;
  co_await engine::Wait::NextFrame();
}

void InteractiveSystem::ToggleLava(engine::Image* button) {
  // fireMode still describes the fade about to start, so the picture is chosen before the routine
  // can flip it.
  if (button) button->SetSprite(fireMode ? nonFireSprite : fireSprite);
  lavaCoroutine.Stop();
  lavaCoroutine = StartCoroutine(LavaRoutine());
}

void InteractiveSystem::SendAnalyticsEvents() {
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  // A clock set back during the visit counts as no time, not as time taken off.
  const double minutes = std::max(0.0, (now - gameStartTime) / 60.0);
  // The two modes add to separate running totals; a room in any other mode still sends the event
  // below.
  if (townMode == "PR") Game::GameManager::preMadeTime += minutes;
  else if (townMode == "CR") Game::GameManager::buildTime += minutes;
  // Upper bounds are exclusive: 180 seconds make exactly 3 minutes and fall under "3 - 7 mins".
  const char* label = minutes < 1    ? "0 - 1 mins : "
                      : minutes < 3  ? "1 - 3 mins : "
                      : minutes < 7  ? "3 - 7 mins : "
                      : minutes < 15 ? "7 - 15 mins : "
                      : minutes < 20 ? "15 - 20 mins : "
                      : minutes < 30 ? "20 - 30 mins : "
                                     : "more than 30 mins : ";
  Game::AnalyticsManager::Builder(Game::EventName::TimePlayed)
      .Add(Game::ParameterName::SessionTime, label + config_.sceneIdAsGiven)
      .Send();
}

void InteractiveSystem::UpdateSelectedObjectOnDragFromPalette(IObject* newIObject) { selectedIObject = newIObject; }

void InteractiveSystem::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("multilevelCameraTracks", multilevelCameraTracks);
  f.ref("lava", lava);
  f("fireMode", fireMode);
  f.asset("fireSprite", fireSprite);
  f.asset("nonFireSprite", nonFireSprite);
  f.ref("underConstructionAnim", underConstructionAnim);
  f.ref("dayNight", dayNight);
  // The two mode handlers live inside the root; their authored parts too.
  gameplay_->SerializeFields(f);
  // Both handlers write into the same set of fields as the room, so a new key must differ from
  // those used by the room and the other handler.
  creator_->SerializeFields(f);
  f.ref("bubbleSpawner", bubbleSpawner);
  f.ref("mainGround", mainGround);
  f.ref("scrollingListner", scrollingListner);
  f("ignoreCamControlAndPopinterEvents", ignoreCamControlAndPopinterEvents);
  f("loadOnStart", loadOnStart);
  f("startConfig", startConfig);
}

}  // namespace Core
