#pragma once
// What a room takes from the configuration its opener hands it, read once
// at the start of the load. Flags follow the openers' lenient rule: booleans,
// numbers and text ("true", "TRUE", "1") alike.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/config/SceneType.h"

namespace Core {

struct RoomConfig {
  // The room's file name without ".json": trimmed, and empty when missing,
  // not text, or not a safe file name (nothing is then read or written).
  std::string sceneId;
  // "sceneId" as the opener wrote it (text only), for the play-time report.
  std::string sceneIdAsGiven;
  std::string slotID;
  // "PR" for a premade room (slot "premade_rooms/"), else "CR".
  std::string townMode = "CR";
  bool onlyPlayScene = false;
  bool createMode = false;
  bool playMode = false;
  Game::SceneType nextSceneType = Game::SceneType::NONE;

  // The one reading of a configuration; anything but an object reads as {}.
  static RoomConfig Read(const nlohmann::json& configData);
};

}  // namespace Core
