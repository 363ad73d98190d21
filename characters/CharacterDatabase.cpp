/*
 * Keeps character records in a map keyed by preferred GUID and turns them back into live palette
 * objects. Load fills the map from disk, SaveCharacterState replaces single entries in memory, and
 * only Save writes the map out, so a state change reaches the file only if Save follows it.
 * MakeCharacter joins the two stores: it first looks for a live object in the buffer, and
 * otherwise instantiates the asset the record names and applies the record to it.
 */
#include "characters/CharacterDatabase.h"

#include "app/assets/AssetLoader.h"
#include "app/storage/StorageManager.h"
#include "characters/PaletteObject.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace Game {

void CharacterDatabase::Load(const nlohmann::json&) {
  characters.clear();
  const nlohmann::json doc = StorageManager::ReadJsonNow(CHARACTER_FILE, nlohmann::json::object());
  const nlohmann::json* records = nullptr;
  if (doc.is_object())
    if (auto it = doc.find("characters"); it != doc.end() && it->is_object()) records = &*it;
  if (records) {
    for (const auto& [key, record] : records->items()) {
      // Keys are checked here as well as in SaveCharacterState, since the file may hold entries
      // that did not come through that method.
      if (!StorageManager::IsSafeName(key) || !record.is_object()) {
        engine::Log::Warning(std::string(CHARACTER_FILE) + ": skipped the record under \"" + key + "\"");
        continue;
      }
      characters[key] = record;
    }
  } else if (!doc.empty()) {
    // Kept aside so the next save does not replace what it may still hold.
    engine::Log::Warning(std::string(CHARACTER_FILE) + " holds no \"characters\" object; starting without records");
    StorageManager::MoveAside(CHARACTER_FILE);
  }
  // Set even when no records were found, so it tells that loading was tried, not that the map has
  // entries.
  isLoaded = true;
}

bool CharacterDatabase::Save() const {
  nlohmann::json records = nlohmann::json::object();
  for (const auto& [key, record] : characters) records[key] = record;
  return StorageManager::Write(CHARACTER_FILE, nlohmann::json{{"characters", records}}.dump());
}

void CharacterDatabase::SetWorld(IslandNames worldName, TownNames townName) {
  world = worldName;
  town = townName;
}

void CharacterDatabase::SaveCharacterState(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  const std::string key = paletteObject->PreferredGuid();
  if (!StorageManager::IsSafeName(key)) {
    engine::Log::Warning(paletteObject->GetName() + " has no usable GUID; its record is not kept");
    return;
  }
  // Starts from an empty object, so nothing of the previous record is merged into the new one.
  characters[key] = paletteObject->ToJSON(nlohmann::json::object());
}

const nlohmann::json* CharacterDatabase::GetRecord(const std::string& preferredGuid) const {
  auto it = characters.find(preferredGuid);
  return it == characters.end() ? nullptr : &it->second;
}

std::string CharacterDatabase::AssetGuidOf(const std::string& preferredGuid) const {
  if (const nlohmann::json* r = GetRecord(preferredGuid))
    if (auto it = r->find("guid"); it != r->end() && it->is_string() && !it->get<std::string>().empty())
      return it->get<std::string>();
  return preferredGuid;
}

void CharacterDatabase::ReturnToBuffer(PaletteObject* paletteObject) {
  if (!paletteObject) return;
  paletteObject->SetISystem(nullptr);
  paletteObject->gameObject()->SetActive(false);
  // An object may be buffered only once; a second entry would let TakeFromBuffer hand the same
  // object to two callers.
  for (auto& b : buffer)
    if (b.get() == paletteObject) return;
  buffer.emplace_back(paletteObject);
}

PaletteObject* CharacterDatabase::TakeFromBuffer(const std::string& preferredGuid) {
  for (auto it = buffer.begin(); it != buffer.end(); ++it) {
    PaletteObject* o = it->get();
    if (!o || o->PreferredGuid() != preferredGuid) continue;
    // The erase invalidates the iterator, which is why the pointer was fetched before it and the
    // loop ends here.
    buffer.erase(it);
    return o;
  }
  return nullptr;
}

PaletteObject* CharacterDatabase::MakeCharacter(const std::string& preferredGuid) {
  // A buffered object keeps its own live state, so the stored record is not applied to it.
  if (PaletteObject* o = TakeFromBuffer(preferredGuid)) return o;
  // The asset and the record can have different keys: if the record under "a" has "guid" "b",
  // asset "b" is instantiated and then given the record of "a".
  PaletteObject* o = InstantiateAsset(AssetGuidOf(preferredGuid));
  // A fresh copy comes back as it was saved (worn items, looks) before it is set up.
  if (const nlohmann::json* record = GetRecord(preferredGuid); o && record) o->FromJSON(*record);
  return o;
}

PaletteObject* CharacterDatabase::InstantiateAsset(const std::string& assetGuid) {
  if (!StorageManager::IsSafeName(assetGuid)) {
    engine::Log::Warning("Character asset \"" + assetGuid + "\" is not a usable GUID; skipped");
    return nullptr;
  }
  PaletteObject* asset = AssetLoader::LoadAssetByGUID<PaletteObject>(assetGuid);
  if (!asset) {
    engine::Log::Warning("Character asset " + assetGuid + " yields no palette object");
    return nullptr;
  }
  PaletteObject* o = asset;
  if (asset->CustomizedGuid().empty()) {
    engine::SceneObject* copy = engine::Instantiate(asset->gameObject());
    o = copy ? copy->GetComponent<PaletteObject>() : nullptr;
    if (!o) return nullptr;
    o->SetName(asset->GetName());
  }
  // A user-made character is delivered live: it is used itself.
  o->transform()->SetParent(nullptr, true);
  o->gameObject()->SetActive(false);
  return o;
}

}  // namespace Game
