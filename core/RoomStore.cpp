/*
 * Loads a room from its JSON file into the scene and writes it back. Load parses the file into one
 * shared document, restores items and their queued children a frame at a time, then hands the
 * other parts to the day-night entity and the handlers. Save goes the other way: Export collects
 * the live objects and the handlers add their parts. Item objects and top-level keys that Load
 * could not place wait in keptRecords_ and keptKeys_ and are merged into the next save.
 */
#include "core/RoomStore.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>

#include "foundation/storage/ReadOperation.h"
#include "foundation/storage/StorageManager.h"
#include "foundation/GameManager.h"
#include "core/ChildRecords.h"
#include "core/IEntity.h"
#include "core/IObject.h"
#include "core/ISystemHandler.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "core/PendingChildRecords.h"
#include "core/surfaces/ChildrenSerializer.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/JsonMath.h"
#include "engine/scene/Scene.h"

namespace Core {

namespace {
std::string FileOf(const InteractiveSystem& room) { return room.sceneId + ".json"; }
}  // namespace

std::shared_ptr<Game::ReadOperation> RoomStore::Open() const {
  return Game::StorageManager::Read(FileOf(room_), kEmptyRoom);
}

nlohmann::json RoomStore::Parse(const Game::ReadOperation& op) const {
  const std::string file = FileOf(room_);
  const auto started = std::chrono::steady_clock::now();
  nlohmann::json parsed = op.Json(nlohmann::json::object());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  engine::Log::Info("Time Taken to parse json file is " + std::to_string(ms));
  // A room without an item list is accepted; only a list of the wrong type is refused.
  if (!parsed.is_object() || (parsed.contains(kItems) && !parsed[kItems].is_array())) {
    // Valid text but no room: kept aside like a broken file, so the next
    // save does not replace what may still be recovered from it.
    engine::Log::Error(file + " does not hold a room; the room opens as the scene has it");
    Game::StorageManager::MoveAside(file);
    parsed = nlohmann::json::parse(kEmptyRoom);
  }
  return parsed;
}

// Returns a reference into `room`, not a copy: Load hands out pointers to these elements that
// share ownership of the document, so the elements have to lie inside it.
const nlohmann::json& RoomStore::Items(const nlohmann::json& room) {
  static const nlohmann::json kNoItems = nlohmann::json::array();
  return room.contains(kItems) ? room[kItems] : kNoItems;
}

// `index` is the record's place in the loaded list, which Export uses to put it back. A record
// that is not an object is logged and dropped.
void RoomStore::Keep(size_t index, const nlohmann::json& record) {
  std::string guid;
  if (record.is_object())
    if (auto it = record.find("guid"); it != record.end() && it->is_string()) guid = *it;
  if (!record.is_object()) {
    engine::Log::Warning(guid + " not found");
    return;
  }
  keptRecords_.emplace_back(index, record);
  engine::Log::Warning(guid + " not found; its record is kept and saved again as it was");
}

void RoomStore::KeepUnknownKeys(const nlohmann::json& room) {
  if (!room.is_object()) return;
  std::string first;
  for (const auto& [key, value] : room.items()) {
    if (key == kItems || key == kCameraLocalPos || key == kDayNightData || key == kSceneItems || key == kSkinnedBG)
      continue;
    // Only the first unknown key is remembered for the log, cut to 60 characters; the test relies
    // on keptKeys_ being empty on entry.
    if (keptKeys_.empty()) first = key.size() > 60 ? key.substr(0, 60) + "..." : key;
    keptKeys_[key] = value;
  }
  if (!keptKeys_.empty())
    engine::Log::Warning(std::to_string(keptKeys_.size()) + " room key(s) this version does not know (\"" + first +
                         "\" first) are kept and saved again as they were");
}

const nlohmann::json& RoomStore::PartOf(const nlohmann::json& room, const char* key) {
  static const nlohmann::json kNone = nlohmann::json::object();
  if (!room.is_object()) return kNone;
  auto it = room.find(key);
  return it != room.end() ? *it : kNone;
}

// configData is taken by value because the routine uses it again after suspending, when a
// reference might no longer be valid.
engine::Routine RoomStore::Load(nlohmann::json configData) {
  InteractiveSystem& room = room_;
  auto op = Open();
  co_await op->Read();
  if (engine::Input::BackPressed()) room.AbandonLoad();
  if (room.LoadAbandoned()) co_return;

  nlohmann::json parsed = Parse(*op);
  if (IOScrollingObject* layer = room.scrollingListner.get()) {
    static const nlohmann::json kNoCamera;
    auto it = parsed.find(kCameraLocalPos);
    layer->InitializeCameraPosition(it != parsed.end() ? *it : kNoCamera);
  }

  // Shared with the pending child records, which keep pointing into it.
  const auto doc = std::make_shared<const nlohmann::json>(std::move(parsed));
  const nlohmann::json& items = Items(*doc);
  ClearKept();
  KeepUnknownKeys(*doc);
  PendingChildRecords& pending = room.pendingChildRecords;
  // While this is set, Add only queues child records; otherwise a holder would restore all its
  // children within one frame.
  pending.pacing = true;
  // Saved objects appear one a frame, the children of holders among them,
  // and the room stays playable meanwhile; back may leave it at any frame.
  for (size_t index = 0; index < items.size() && !room.LoadAbandoned(); ++index) {
    const nlohmann::json& element = items[index];
    // A fixed item's record (what it carries) goes back to the item itself.
    IObject* o = room.FixedItemFor(element);
    if (!o) o = room.GenerateIObject(element);
    if (!o) {
      Keep(index, element);
      continue;
    }
    // Lets Add see by address that a child list lies directly inside this record and keep it
    // without a copy. It is reset right after FromJSON because it describes that one call.
    pending.current = std::shared_ptr<const nlohmann::json>(doc, &element);
    o->FromJSON(element);
    pending.current = nullptr;
    co_await engine::Wait::NextFrame();
    if (engine::Input::BackPressed()) room.AbandonLoad();
    // An item's children are finished before the next item starts. If H holds a and b, and a holds
    // c, the order is H, a, c, b, because new records go to the front of the queue.
    while (!room.LoadAbandoned() && !pending.Empty()) {
      // A record that made no object costs no frame.
      if (!pending.RestoreNext()) continue;
      co_await engine::Wait::NextFrame();
      if (engine::Input::BackPressed()) room.AbandonLoad();
    }
  }
  // Reset on the abandoned path too, so that later Add calls restore at once instead of queueing
  // for a load that has ended.
  pending.pacing = false;
  if (room.LoadAbandoned()) {
    pending.Clear();
    co_return;
  }
  const nlohmann::json& document = *doc;

  if (IEntity* dn = room.dayNight.get())
    if (auto it = document.find(kDayNightData); it != document.end()) dn->FromJSON(*it);
  Game::GameManager::ShowBackButton(true);

  if (room.systemHandler) {
    co_await room.GameplayHandler()->OnSceneLoaded(configData, PartOf(document, kSceneItems));
    if (!room.OnlyPlayMode()) co_await room.CreatorHandler()->OnSceneLoaded(configData, PartOf(document, kSkinnedBG));
  }
  if (engine::SceneObject* anim = room.underConstructionAnim.get()) anim->SetActive(true);
}

nlohmann::json RoomStore::Export() const {
  nlohmann::json data = nlohmann::json::object();
  nlohmann::json items = nlohmann::json::array();
  SerializeChildren(room_.transform(), items);
  // Load keeps records in ascending order, so each insert already allows for the earlier ones.
  // From A, X, B with X unknown, the live list is A, B and X returns to index 1. If fewer objects
  // remain, the index is capped at the list's end.
  for (const auto& [index, record] : keptRecords_)
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), record);
  data[kItems] = std::move(items);
  data[kCameraLocalPos] = room_.SnappedCameraPosition();
  if (IEntity* dn = room_.dayNight.get()) data[kDayNightData] = dn->ToJSON(nullptr);
  return data;
}

void RoomStore::SerializeChildren(engine::Transform* parent, nlohmann::json& children) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    auto* group = child->gameObject()->GetComponent<ChildrenSerializer>();
    // A disabled group is not opened; it falls through to the object test below like other
    // children.
    if (group && group->isActiveAndEnabled()) {
      // A grouping node writes nothing itself: its objects are top-level items.
      SerializeChildren(child, children);
      continue;
    }
    auto* o = child->gameObject()->GetComponent<IObject>();
    if (!o || !o->isActiveAndEnabled()) continue;
    // Characters and pets are kept by the character palette, not the room.
    if (ChildRecords::IsSavedElsewhere(o->id)) continue;
    // Fixed scene items are written (and restored by name) by the play handler.
    if (InteractiveSystem* room = o->ISystem(); room && room->GameplayHandler()->WritesRecordOf(o)) continue;
    nlohmann::json record = o->ToJSON(nullptr);
    if (!record.is_null()) children.push_back(std::move(record));
  }
}

bool RoomStore::Write(const nlohmann::json& data) const {
  // Without an id the file would be called ".json"; RoomConfig leaves the id empty when it is
  // missing or unsafe.
  if (room_.sceneId.empty()) return false;
  return Game::StorageManager::Write(FileOf(room_), data.dump());
}

void RoomStore::WriteTownMapCamera() const {
  engine::Vector3 p = room_.CameraLocalPosition();
  const std::vector<float>& tracks = room_.multilevelCameraTracks;
  // The first and last tracks serve as lower and upper limit, so the list must be ascending: with
  // 0, 5, 10 a y of 12 is saved as 10.
  if (!tracks.empty()) p.y = engine::Mathf::Clamp(p.y, tracks.front(), tracks.back());
  nlohmann::json data = nlohmann::json::object();
  data[kCameraLocalPos] = p;
  Game::StorageManager::Write(room_.gameObject()->scene()->name() + ".json", data.dump());
}

engine::Routine RoomStore::Save(Occasion occasion) {
  // Taken before the handlers run, so what they change while unloading does not alter the exported
  // items.
  nlohmann::json data = Export();
  ISystemHandler* gameplay = room_.GameplayHandler();
  ISystemHandler* creator = room_.OnlyPlayMode() ? nullptr : room_.CreatorHandler();
  // Each handler fills its own part; a part left null is not written.
  nlohmann::json sceneItems, papers;
  // The pause path has no co_await, so once running it reaches the write without suspending; the
  // other path waits for each handler in turn.
  if (occasion == Occasion::Pause) {
    gameplay->SaveOnPause(sceneItems);
    if (creator) creator->SaveOnPause(papers);
  } else {
    co_await gameplay->OnSceneUnload(&sceneItems);
    if (creator) co_await creator->OnSceneUnload(&papers);
  }
  if (!sceneItems.is_null()) data[kSceneItems] = std::move(sceneItems);
  if (!papers.is_null()) data[kSkinnedBG] = std::move(papers);
  for (const auto& [key, value] : keptKeys_.items())
    if (!data.contains(key)) data[key] = value;
  Write(data);
}

}  // namespace Core

