/*
 * Turns the opener's loosely typed configuration into a RoomConfig. Text that is missing or of
 * another type becomes an empty string instead of an error. The scene id is trimmed and then
 * checked, and an empty id is what makes RoomStore::Write refuse to save.
 */
#include "core/RoomConfig.h"

#include "foundation/config/PP_JSONHelper.h"
#include "foundation/storage/StorageManager.h"
#include "library/StringExtension.h"
#include "engine/platform/Log.h"

namespace Core {

RoomConfig RoomConfig::Read(const nlohmann::json& configData) {
  static const nlohmann::json kNone = nlohmann::json::object();
  const nlohmann::json& c = configData.is_object() ? configData : kNone;
  auto text = [&](const char* key) {
    auto it = c.find(key);
    return it != c.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  RoomConfig config;
  config.sceneIdAsGiven = text("sceneId");
  config.sceneId = Library::StringExtension::Trim(config.sceneIdAsGiven);
  // The suffix is added for the check because the name that reaches storage is the id plus
  // ".json".
  if (!config.sceneId.empty() && !Game::StorageManager::IsSafeName(config.sceneId + ".json")) {
    // The id names the room's file: one that could leave the storage
    // folder is treated as no id at all (nothing read, nothing written).
    engine::Log::Error("Scene id \"" + config.sceneId +
                       "\" is not a safe file name; the room is neither loaded nor saved");
    config.sceneId.clear();
  }
  config.slotID = text("slotID");
  // The match is exact, slash included: "premade_rooms" alone gives "CR".
  config.townMode = config.slotID == "premade_rooms/" ? "PR" : "CR";
  config.onlyPlayScene = Game::PP_JSONHelper::IsTrue(c, "onlyPlayScene");
  config.createMode = Game::PP_JSONHelper::IsTrue(c, "createMode");
  config.playMode = Game::PP_JSONHelper::IsTrue(c, "playMode");
  config.nextSceneType = Game::PP_JSONHelper::GetNextSceneType(c);
  return config;
}

}  // namespace Core
