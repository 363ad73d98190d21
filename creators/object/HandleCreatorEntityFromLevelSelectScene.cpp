/*
 * Places a finished design in a room that was opened with one in its configuration. Init registers
 * a listener with the room; when the scene has loaded, HandleCreatorEntity checks the path, loads
 * the object and hides it. The coroutine then waits, pans, plays the effect and shows the object
 * at the spawn point. The room is looked up again after the waits, because it can go away while
 * the coroutine sleeps.
 */
#include "creators/object/HandleCreatorEntityFromLevelSelectScene.h"

#include <memory>

#include "core/IInputSystem.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "creators/object/EntityType.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"

namespace Game::inline Creators {

void HandleCreatorEntityFromLevelSelectScene::Init() {
  IObject::Init();
  isStatic = true;
  Core::InteractiveSystem* room = HeldSystem();
  // A listener id of 0 or more means one is already registered, so a second Init does not place
  // the design twice.
  if (!room || listener_ >= 0) return;
  listenedRoom_ = room;
  listener_ = room->AddSceneLoadedListener([this](const nlohmann::json& config) { HandleCreatorEntity(config); });
}

// The listener captures this object, so it has to be removed before the object goes. It is taken
// from the room it was added to, not from whichever system is held by now.
void HandleCreatorEntityFromLevelSelectScene::OnDestroy() {
  if (Core::InteractiveSystem* room = listenedRoom_.get(); room && listener_ >= 0) room->RemoveSceneLoadedListener(listener_);
  listener_ = -1;
  IObject::OnDestroy();
}

void HandleCreatorEntityFromLevelSelectScene::HandleCreatorEntity(const nlohmann::json& config) {
  if (!config.is_object()) return;
  auto it = config.find(kObjectPathKey);
  if (it == config.end() || !it->is_string()) return;
  const std::string path = *it;
  if (path.empty()) return;
  // Only a design record under the creator's own folder.
  if (!CustomObjectPaths::Sanitise(path) || path.compare(0, std::char_traits<char>::length(CustomObjectPaths::kRoot), CustomObjectPaths::kRoot) != 0 ||
      !CustomAssetManager::IsRecordGuid(path)) {
    engine::Log::Warning(GetName() + ": \"" + path.substr(0, 120) + "\" is no design path; nothing placed");
    return;
  }
  // Asked before loading, so that a missing design gets its own message in the log.
  if (!CustomAssetManager::ReadRecord(path)) {
    engine::Log::Warning(GetName() + ": no design stored at " + path);
    return;
  }
  Core::IObject* o = AssetLoader::LoadAssetByGUID<Core::IObject>(path);
  if (!o) return;
  // Hidden until the coroutine shows it, or it would be visible during the delay and the pan.
  o->gameObject()->SetActive(false);
  StartCoroutine(PlaceCreatorEntityInsideSceneCoroutine(o));
}

engine::Routine HandleCreatorEntityFromLevelSelectScene::PlaceCreatorEntityInsideSceneCoroutine(engine::Ref<Core::IObject> object) {
  co_await engine::Wait::Seconds(kStartDelay);
  Core::InteractiveSystem* room = HeldSystem();
  engine::Transform* spawn = spawnPointInScene.get();
  if (!room || !spawn) {
    // Without a room or a spawn point nobody would ever show the hidden object, so it is
    // destroyed.
    if (Core::IObject* o = object.get()) engine::Destroy(o->gameObject());
    co_return;
  }
  if (Core::IOScrollingObject* scroll = room->scrollingListner.get()) {
    // The flag is shared with the callback, which can then still set it if the coroutine has ended
    // first.
    auto done = std::make_shared<bool>(false);
    scroll->PanCameraSmoothly(room->CameraPosition().x, spawn->position().x, 0.2f, 0.3f, false, [done] { *done = true; });
    auto panned = engine::Wait::Until([done] { return *done; });
    co_await panned;
  }
  room = HeldSystem();
  if (!room) co_return;
  room->Input().Suspend(true);
  if (engine::ParticleSystem* poof = poofVfx.get()) poof->Play();
  co_await engine::Wait::Seconds(kPoofDelay);
  Core::IObject* o = object.get();
  room = HeldSystem();
  if (o && room) {
    o->gameObject()->SetActive(true);
    o->SetParent(this, room->transform());
    o->SetISystem(room);
    const engine::Vector3 at = spawn->position();
    o->SetPosition({at.x, at.y, kSpawnZ});
    // Released last, once parent, system and position are set, so that it drops from the spawn
    // point.
    o->OnReleased();
  }
  // Outside the block above, so touch comes back even when the object vanished during the wait.
  if (room) room->Input().Suspend(false);
}

void HandleCreatorEntityFromLevelSelectScene::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("spawnPointInScene", spawnPointInScene);
  f.ref("poofVfx", poofVfx);
}

}  // namespace Game::inline Creators
