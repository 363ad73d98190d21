/*
 * Moves user-made asset records between live objects and storage. Saving stamps the template's
 * GUID into the record, and TemplateGuid reads it back when a copy is to be made. ReadRecord
 * checks the GUID's form before any file is opened. These functions are static and need no live
 * manager; Awake and OnDestroy only keep track of which instance is live.
 */
#include "foundation/assets/CustomAssetManager.h"

#include "foundation/config/EntityType.h"

#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

namespace Game::inline Foundation {

void CustomAssetManager::Awake() {
  // A second manager destroys its own object and never registers, so the first stays live.
  if (CustomAssetManager* live = instance_.get(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void CustomAssetManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

bool CustomAssetManager::SaveCustomizable(ICustomizable* customizable) {
  if (!customizable) return false;
  CustomizableData data = customizable->GetCustomizableData();
  // Setting a key on an array or a text value would throw, so such a node is replaced first.
  if (!data.node.is_object()) {
    engine::Log::Warning("Custom asset record for " + data.path + " is not an object; saving an empty one");
    data.node = nlohmann::json::object();
  }
  // Overwrites any "PrefabGuid" the node already had; the object's own guid decides.
  data.node["PrefabGuid"] = data.guid;
  return StorageManager::Write(data.path, data.node.dump());
}

bool CustomAssetManager::DestroyCustomizable(const std::string& customizedGuid) {
  return StorageManager::Delete(customizedGuid);
}

bool CustomAssetManager::IsRecordGuid(const std::string& guid) {
  static const char* const kOtherStores[] = {"premade_rooms", "custom_rooms", "ResetBackup", "ObjectCreator"};
  // The object creator keeps its designs one level deeper, one folder per
  // kind ("ObjectCreator/Shirt/Shirt_0"); its "Sprites" folders hold images.
  static const std::string kObjectCreator = "ObjectCreator/";
  if (guid.compare(0, kObjectCreator.size(), kObjectCreator) == 0) {
    const std::string rest = guid.substr(kObjectCreator.size());
    const size_t s = rest.find('/');
    // For "ObjectCreator/Shirt/Shirt_0" the rest is "Shirt/Shirt_0" and s is 5, giving kind
    // "Shirt" and name "Shirt_0". An empty kind or name is refused, and so is a further slash.
    if (s == std::string::npos || s == 0 || s + 1 == rest.size()) return false;
    if (rest.find('/', s + 1) != std::string::npos) return false;
    const std::string kind = rest.substr(0, s), name = rest.substr(s + 1);
    EntityType type = EntityType::None;
    return TryParse(kind, type) && type != EntityType::None && name != "Sprites" && name != "." && name != "..";
  }
  // "Hats/hat_3" passes with folder "Hats"; "photo.png" has no slash and "a/b/c" has one too many,
  // so both are refused.
  const size_t slash = guid.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == guid.size()) return false;
  if (guid.find('/', slash + 1) != std::string::npos) return false;
  const std::string folder = guid.substr(0, slash);
  for (const char* other : kOtherStores)
    if (folder == other) return false;
  return true;
}

std::optional<nlohmann::json> CustomAssetManager::ReadRecord(const std::string& guid) {
  // Both name checks come before the read, so a refused GUID touches no file.
  if (!StorageManager::IsSafeName(guid)) return std::nullopt;
  if (!IsRecordGuid(guid)) {
    engine::Log::Warning(engine::JsonFile::Excerpt(guid, 120) + " names no record; no file is read");
    return std::nullopt;
  }
  auto text = StorageManager::TryReadNow(guid);
  if (!text || text->empty()) return std::nullopt;
  nlohmann::json record = StorageManager::ParseJson(guid, *text, nullptr);
  if (!record.is_object()) return std::nullopt;
  return record;
}

std::string CustomAssetManager::TemplateGuid(const nlohmann::json& record, bool loadMannequin) {
  auto it = record.find(loadMannequin ? "MannequinGuid" : "PrefabGuid");
  // A value that is not text counts as missing, so a malformed record gives "" and does not throw.
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace Game::Foundation
