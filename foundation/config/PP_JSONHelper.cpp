/*
 * Stores scene configuration entries as text and reads them back. The setters turn enums into
 * names and go through Set, which first makes sure there is an object to write into. The typed
 * getters go through GetText and fall back to a default instead of failing. IsTrue looks at the
 * raw value, because its answer depends on the JSON type.
 */
#include "foundation/config/PP_JSONHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"

namespace Game::inline Foundation {

using nlohmann::json;

void PP_JSONHelper::Set(json& configData, const std::string& key, const std::string& value) {
  if (configData.is_null()) configData = json::object();
  // Indexing an array or a text by key would throw, so such a configuration is replaced and its
  // content is lost.
  if (!configData.is_object()) {
    engine::Log::Warning("Scene configuration is not an object; starting a new one for \"" + key + "\"");
    configData = json::object();
  }
  configData.erase(key);
  configData[key] = value;
}

void PP_JSONHelper::SetSceneIDName(json& c, const std::string& v) { Set(c, sceneId, v); }
void PP_JSONHelper::SetNextSceneType(json& c, SceneType v) { Set(c, nextSceneType, ToString(v)); }
void PP_JSONHelper::SetWorldName(json& c, IslandNames v) { Set(c, worldName, ToString(v)); }
void PP_JSONHelper::SetTownName(json& c, TownNames v) { Set(c, townName, ToString(v)); }
void PP_JSONHelper::SetBundleName(json& c, const std::string& v) { Set(c, bundleName, v); }
void PP_JSONHelper::SetSlotID(json& c, const std::string& v) { Set(c, slotID, v); }
void PP_JSONHelper::SetEntityPath(json& c, const std::string& v) { Set(c, entityPath, v); }
void PP_JSONHelper::SetEntityCreatorType(json& c, EntityType v) { Set(c, entityType, ToString(v)); }

std::optional<std::string> PP_JSONHelper::GetText(const json& configData, const std::string& key) {
  if (!configData.is_object()) return std::nullopt;
  auto it = configData.find(key);
  if (it == configData.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // dump() gives the JSON spelling, so 12 reads as "12" and true as "true".
  if (it->is_number() || it->is_boolean()) return it->dump();
  return std::nullopt;
}

std::optional<std::string> PP_JSONHelper::GetSceneIDName(const json& c) { return GetText(c, sceneId); }
std::optional<std::string> PP_JSONHelper::GetBundleName(const json& c) { return GetText(c, bundleName); }
std::optional<std::string> PP_JSONHelper::GetSlotID(const json& c) { return GetText(c, slotID); }
std::optional<std::string> PP_JSONHelper::GetObjectPath(const json& c) { return GetText(c, entityPath); }

IslandNames PP_JSONHelper::GetWorldName(const json& c) {
  IslandNames v = IslandNames::None;
  // The fallback is returned explicitly, so it does not matter what a failed TryParse leaves in v.
  if (auto text = GetText(c, worldName); !text || !TryParse(*text, v)) return IslandNames::None;
  return v;
}

TownNames PP_JSONHelper::GetTownName(const json& c) {
  // Corvel is also a real town, so the result alone does not tell a missing name from an authored
  // "Corvel".
  TownNames v = TownNames::Corvel;
  if (auto text = GetText(c, townName); !text || !TryParse(*text, v)) return TownNames::Corvel;
  return v;
}

SceneType PP_JSONHelper::GetNextSceneType(const json& c) {
  auto text = GetText(c, nextSceneType);
  if (!text) return SceneType::NONE;
  // TryParse would also accept PRE_SCENE_SELECTION and INTRO_SCENE; comparing against this list
  // keeps them out.
  for (SceneType t : {SceneType::GAME_SCENE, SceneType::SCENE_SELECTION, SceneType::CHARACTER_CREATOR,
                      SceneType::OBJECT_CREATOR})
    if (*text == ToString(t)) return t;
  return SceneType::NONE;
}

EntityType PP_JSONHelper::GetEntityCreatorType(const json& c) {
  auto text = GetText(c, entityType);
  if (!text) return EntityType::None;
  for (EntityType t : {EntityType::Hat, EntityType::Jewellery, EntityType::Purse, EntityType::Shirt})
    if (*text == ToString(t)) return t;
  return EntityType::None;
}

bool PP_JSONHelper::IsTrue(const json& configData, const std::string& key) {
  if (!configData.is_object()) return false;
  auto it = configData.find(key);
  if (it == configData.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  // Zero is not tested for, so 0 gives true.
  if (it->is_number()) return true;
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    std::string lower = s;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes beyond ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    // Texts such as "0" and "no" therefore count as true.
    return !s.empty();
  }
  return false;
}

}  // namespace Game::Foundation
