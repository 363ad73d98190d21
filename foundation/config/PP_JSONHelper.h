#pragma once
// Reads and writes the keys of the scene configuration: the JSON object every
// scene change carries from the opener to the scene that is loaded.
// Enumerations travel as their value names; each setter leaves its key
// present exactly once.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/config/EntityType.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/SceneType.h"
#include "foundation/config/TownNames.h"

namespace Game::inline Foundation {

class PP_JSONHelper {
 public:
  static inline const std::string sceneId = "sceneId";
  static inline const std::string worldName = "worldName";
  static inline const std::string townName = "townName";
  static inline const std::string bundleName = "bundleName";
  static inline const std::string nextSceneType = "nextSceneType";
  static inline const std::string slotID = "slotID";
  static inline const std::string entityPath = "entityPath";
  static inline const std::string entityType = "entityType";

  // A null configuration becomes an empty object first.
  static void SetSceneIDName(nlohmann::json& configData, const std::string& newValue);
  static void SetNextSceneType(nlohmann::json& configData, SceneType sceneType);
  static void SetWorldName(nlohmann::json& configData, IslandNames newValue);
  static void SetTownName(nlohmann::json& configData, TownNames newValue);
  static void SetBundleName(nlohmann::json& configData, const std::string& newValue);
  static void SetSlotID(nlohmann::json& configData, const std::string& newValue);
  static void SetEntityPath(nlohmann::json& configData, const std::string& newValue);
  static void SetEntityCreatorType(nlohmann::json& configData, EntityType entityCreatorType);

  // None when the key is missing or null. Numbers and booleans read as their text.
  static std::optional<std::string> GetSceneIDName(const nlohmann::json& configData);
  static std::optional<std::string> GetBundleName(const nlohmann::json& configData);
  static std::optional<std::string> GetSlotID(const nlohmann::json& configData);
  static std::optional<std::string> GetObjectPath(const nlohmann::json& configData);

  // None (-1) when missing or not a value name (letter case counts).
  static IslandNames GetWorldName(const nlohmann::json& configData);
  // Corvel (0) when missing or not a value name.
  static TownNames GetTownName(const nlohmann::json& configData);
  // GAME_SCENE, SCENE_SELECTION, CHARACTER_CREATOR or OBJECT_CREATOR by exact
  // name; NONE for anything else, PRE_SCENE_SELECTION and INTRO_SCENE included.
  static SceneType GetNextSceneType(const nlohmann::json& configData);
  // Hat, Jewellery, Purse or Shirt by exact name; None (-1) otherwise.
  static EntityType GetEntityCreatorType(const nlohmann::json& configData);

  // The lenient boolean reading of flags such as "playMode" or "createMode":
  // true and false as such, any number is true, a text is its boolean parse
  // ("true"/"false" in any letter case) or else true when not empty; missing,
  // null, objects and arrays are false.
  static bool IsTrue(const nlohmann::json& configData, const std::string& key);

  // The text of a key as the getters read it.
  static std::optional<std::string> GetText(const nlohmann::json& configData, const std::string& key);

 private:
  static void Set(nlohmann::json& configData, const std::string& key, const std::string& value);
};

}  // namespace Game::Foundation