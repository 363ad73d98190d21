#pragma once
// The room's file, "<sceneId>.json": the one class that names its keys,
// reads it (the load, one saved object a frame) and writes it (the one save
// that the pause and the unload both use). It keeps the records the room
// could not make and the keys this version does not know, and writes them
// back where they were. The mode handlers and the scrolling layer are handed
// their own parts of the file, never the file itself.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace Game::inline Foundation { class ReadOperation; }

namespace Core {

class InteractiveSystem;

class RoomStore {
 public:
  // What a room without a file reads as.
  static constexpr const char* kEmptyRoom = R"({"items":[]})";

  // When a save happens; each asks the handlers for their parts its own way.
  enum class Occasion { Pause, Unload };

  explicit RoomStore(InteractiveSystem& room) : room_(room) {}

  // Reads "<sceneId>.json" and rebuilds the room, one saved object a frame
  // (the room stays playable meanwhile; back may leave it at any frame),
  // then hands the day-night entity, the scrolling layer and the mode
  // handlers their parts.
  engine::Routine Load(nlohmann::json configData);

  // The started read of the room's file.
  std::shared_ptr<Game::ReadOperation> Open() const;
  // The read file as a room. Text that is no room is moved aside (so the
  // next save does not replace what may be recovered from it) and reads as
  // the empty room.
  nlohmann::json Parse(const Game::ReadOperation& op) const;
  // The saved objects of a parsed room (none when it has no "items").
  static const nlohmann::json& Items(const nlohmann::json& room);

  // Forgets the kept records and keys (a new load starts).
  void ClearKept() {
    keptRecords_.clear();
    keptKeys_ = nlohmann::json::object();
  }
  // Keeps the keys of a parsed room that this version neither reads nor
  // writes (a later version's), so the next save writes them back as read.
  void KeepUnknownKeys(const nlohmann::json& room);
  // A saved record the room could not make, at `index` of "items": kept
  // when it is an object, so the next save writes it back as it was.
  void Keep(size_t index, const nlohmann::json& record);

  // The room's own part of the file: "items" (the kept records in their
  // places), "cameraLocalPos" and, with a day-night entity, "DayNightData".
  nlohmann::json Export() const;
  // Appends the records of the movable objects directly under `parent`
  // (looking through grouping nodes); characters are never written here.
  static void SerializeChildren(engine::Transform* parent, nlohmann::json& children);
  // Writes `data` as compact text to "<sceneId>.json". False when nothing
  // was written (no scene id, or the write failed).
  bool Write(const nlohmann::json& data) const;
  // The town map's file: only its camera, clamped to its floor tracks.
  void WriteTownMapCamera() const;

  // The one save: the export, the handlers' parts for `occasion` (the pause
  // asks them at once, the unload waits for their unload steps), the write.
  // Nothing in the pause's part waits, so it runs to its end when started.
  engine::Routine Save(Occasion occasion);

 private:
  // The room's own keys ...
  static constexpr const char* kItems = "items";
  static constexpr const char* kCameraLocalPos = "cameraLocalPos";
  static constexpr const char* kDayNightData = "DayNightData";
  // ... and the mode handlers' parts: the play mode's scene items and the
  // build mode's wall and floor papers.
  static constexpr const char* kSceneItems = "SceneItems";
  static constexpr const char* kSkinnedBG = "SkinnedBG";

  // The value under `key` of a parsed room, an empty object when absent.
  static const nlohmann::json& PartOf(const nlohmann::json& room, const char* key);

  InteractiveSystem& room_;
  // Saved records the room could not make (a GUID no catalogue knows), with
  // their places in "items": written back there, so an object that a later
  // version or a restored asset brings back is not lost.
  std::vector<std::pair<size_t, nlohmann::json>> keptRecords_;
  nlohmann::json keptKeys_ = nlohmann::json::object();
};

}  // namespace Core
