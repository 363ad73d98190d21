/*
 * Keeps the palette's category lists, the live characters and their saved records for one room.
 * Load reads the records and the custom characters and appends the creator entry; SetWorld then
 * picks the room's own entry, which the category lists put first. CharacterByGuid answers from
 * allCharacters, or makes the character and applies its record from characterStatesData, and
 * SaveCharacterState puts the current state back there. Only SaveAll writes that map to storage,
 * so a character's changes must reach SaveCharacterState first.
 */
#include "characters/palette/CharacterDatabase.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/assets/ICustomizable.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/storage/StorageManager.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/CharacterFile.h"
#include "characters/palette/ISystemTab.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Asset.h"

namespace Game::inline Characters {

namespace {
using Data = CharacterPaletteData;

// Names from other writers may hold bad UTF-8; a save must not throw on them.
std::string Compact(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

const std::vector<std::string>& CharacterDatabase::CustomFolders() {
  static const std::vector<std::string> folders = {"CustomCharacters", "CustomPets", "NewBornCustomCharacters"};
  return folders;
}

CharacterDatabase::CharacterDatabase(CharacterPalette* owner, const nlohmann::json& configData) : palette(owner) {
  // Null entries are left out here, so the later loops over data need no check.
  if (palette)
    for (const auto& entry : palette->data)
      if (entry) data.push_back(entry);
  if (data.size() < 3) return;
  const TownNames town = PP_JSONHelper::GetTownName(configData);
  const IslandNames worldName = PP_JSONHelper::GetWorldName(configData);
  // A town match wins over a world match. The match trades places with entry 2: A B C D E with E
  // matching becomes A B E D C. Without a match the order stays.
  auto from = std::find_if(data.begin() + 2, data.end(), [&](const auto& e) { return e->townName == town; });
  if (from == data.end())
    from = std::find_if(data.begin() + 2, data.end(), [&](const auto& e) { return e->island == worldName; });
  if (from != data.end()) std::iter_swap(data.begin() + 2, from);
}

// Run it once per database: each run appends another creator entry, and SetWorld counts on that
// entry being last.
engine::Routine CharacterDatabase::Load() {
  auto records = std::make_shared<nlohmann::json>();
  co_await CharacterFile::Read(CHARACTER_DATA_FILE, CharacterFile::Shape::object, records.get());
  characterStatesData = nlohmann::json::object();
  for (const auto& [key, record] : records->items()) {
    // A record dropped here also disappears from the file at the next SaveAll, which writes this
    // map whole.
    if (!StorageManager::IsSafeName(key)) {
      engine::Log::Warning(std::string(CHARACTER_DATA_FILE) + ": skipped the record under \"" + key + "\"");
      continue;
    }
    characterStatesData[key] = record;
  }
  // Written by SaveAll and read by nothing; read here so that a broken one is
  // set aside rather than silently replaced.
  auto favourites = std::make_shared<nlohmann::json>();
  co_await CharacterFile::Read(CUSTOM_CHARACTERS_TAB_FILE, CharacterFile::Shape::array, favourites.get());

  co_await ISystemTab::Init();

  allCustomCharacters.clear();
  customSet_.clear();
  AddCustom(SILHOUETTE);
  for (const std::string& guid : GetAllCustomCharacterGuids()) AddCustom(guid);
  auto creator = std::make_shared<CharacterPaletteData>();
  creator->island = IslandNames::CharacterCreator;
  // This is a copy of the list: a custom character added later is in allCustomCharacters but not
  // in this entry.
  creator->adultGUIDs = allCustomCharacters;
  data.push_back(std::move(creator));
}

void CharacterDatabase::AddCustom(const std::string& guid) {
  // Kept in step with the list, which others may have changed since.
  if (customSet_.size() != allCustomCharacters.size())
    customSet_ = std::unordered_set<std::string>(allCustomCharacters.begin(), allCustomCharacters.end());
  if (customSet_.insert(guid).second) allCustomCharacters.push_back(guid);
}

std::vector<std::string> CharacterDatabase::GetAllCustomCharacterGuids() const {
  std::vector<std::string> out;
  for (const std::string& folder : CustomFolders()) {
    // The try is inside the loop, so a folder that cannot be listed costs only its own files. A
    // file a.json in CustomPets becomes CustomPets/a.json.
    try {
      for (const std::string& path : StorageManager::ListFiles(folder)) {
        const std::string guid = folder + "/" + std::filesystem::path(path).filename().string();
        if (StorageManager::IsSafeName(guid)) out.push_back(guid);
      }
    } catch (const std::exception& ex) {
      engine::Log::Error("Custom characters in " + folder + " could not be listed: " + ex.what());
    }
  }
  return out;
}

// An entry matching both town and world wins, else the last entry of the town, else entry 0. With
// towns X, Y, Y and worlds a, b, c before the creator entry, Y with b gives 1, Y with d gives 2
// and Z gives 0. Call it after Load, as the last entry is left out of the search.
void CharacterDatabase::SetWorld(TownNames townName, IslandNames islandName) {
  town = townName;
  world = islandName;
  int candidate = 0;
  // The creator entry, last, is never the room's.
  for (int i = 0; i + 1 < static_cast<int>(data.size()); ++i) {
    if (data[i]->townName != townName) continue;
    candidate = i;
    if (data[i]->island == islandName) break;
  }
  currentIndex = candidate;
}

// The room's entry comes first, then the others in order: with five entries and currentIndex 2 the
// order is 2, 0, 1, 3, the creator entry 4 being left out. An entry without the list adds nothing,
// and duplicates are kept.
std::vector<std::string> CharacterDatabase::Collect(Data::Guids Data::*list) const {
  std::vector<std::string> out;
  auto append = [&](const Data& e) {
    if (const Data::Guids& g = e.*list) out.insert(out.end(), g->begin(), g->end());
  };
  const bool hasCurrent = currentIndex >= 0 && currentIndex < static_cast<int>(data.size());
  if (hasCurrent) append(*data[currentIndex]);
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    if (i == currentIndex || data[i]->island == IslandNames::CharacterCreator) continue;
    append(*data[i]);
  }
  return out;
}

std::vector<std::string> CharacterDatabase::GetAllMaleGuids() const { return Collect(&Data::maleGUIDs); }
std::vector<std::string> CharacterDatabase::GetAllFemaleGuids() const { return Collect(&Data::femaleGUIDs); }
std::vector<std::string> CharacterDatabase::GetAllToddlerGuids() const { return Collect(&Data::toddlerGUIDs); }
std::vector<std::string> CharacterDatabase::GetAllNewBornGuids() const { return Collect(&Data::newBornGUIDs); }
std::vector<std::string> CharacterDatabase::GetAllOldAgeGuids() const { return Collect(&Data::oldAgeGUIDs); }
std::vector<std::string> CharacterDatabase::GetAllPetGuids() const { return Collect(&Data::petGUIDs); }

// The creator entry holds its characters in adultGUIDs, not maleGUIDs, and Collect passes over it,
// so it is read separately.
std::vector<std::string> CharacterDatabase::GetCreatorMaleGuids() const {
  std::vector<std::string> out;
  for (const auto& e : data)
    if (e->island == IslandNames::CharacterCreator && e->adultGUIDs)
      out.insert(out.end(), e->adultGUIDs->begin(), e->adultGUIDs->end());
  return out;
}

PaletteTab CharacterDatabase::GetTab(int types) {
  PaletteTab tab;
  switch (types) {
    case Male: tab.AddAll(GetAllMaleGuids()); break;
    case Female: tab.AddAll(GetAllFemaleGuids()); break;
    case Toddler: tab.AddAll(GetAllToddlerGuids()); break;
    case NewBorn: tab.AddAll(GetAllNewBornGuids()); break;
    case OldAge: tab.AddAll(GetAllOldAgeGuids()); break;
    case Pet: tab.AddAll(GetAllPetGuids()); break;
    case Creator: tab.AddAll(GetCreatorMaleGuids()); break;
    default: break;
  }
  engine::Assets::UnloadUnused();
  return tab;
}

PaletteTab CharacterDatabase::GetCustomCharactersTab() const {
  PaletteTab tab;
  tab.AddAll(allCustomCharacters);
  return tab;
}

std::vector<std::string> CharacterDatabase::GetCharacterGuidsFromIsland(IslandNames islandName) const {
  for (const auto& e : data)
    if (e->island == islandName) return e->adultGUIDs.value_or(std::vector<std::string>{});
  return {};
}

PaletteObject* CharacterDatabase::FetchCharacterFromCache(const std::string& guid) {
  auto it = allCharacters.find(guid);
  if (it == allCharacters.end()) return nullptr;
  PaletteObject* o = it->second.get();
  // The reference can outlast the character, so both the component and its object are checked. A
  // dead entry is dropped, and CharacterByGuid then makes the character anew.
  if (o && o->IsAlive() && o->gameObject() && o->gameObject()->IsAlive()) return o;
  allCharacters.erase(it);
  return nullptr;
}

void CharacterDatabase::PutCharacterInCache(const std::string& guid, PaletteObject* character) {
  if (character) allCharacters[guid] = character;
}

void CharacterDatabase::RemoveCharacterFromCache(const std::string& guid) { allCharacters.erase(guid); }

PaletteObject* CharacterDatabase::CharacterByGuid(const std::string& guid) {
  if (PaletteObject* cached = FetchCharacterFromCache(guid)) return cached;
  // The GUID may be a custom character's storage path.
  if (!StorageManager::IsSafeName(guid)) {
    engine::Log::Warning(guid + " Not found");
    return nullptr;
  }
  PaletteObject* asset = AssetLoader::LoadAssetByGUID<PaletteObject>(guid);
  if (!asset) {
    engine::Log::Warning(guid + " Not found");
    return nullptr;
  }
  PaletteObject* character = asset;
  // A user-made character is delivered live and used itself.
  if (asset->CustomizedGuid().empty()) {
    engine::SceneObject* copy = engine::Instantiate(asset->gameObject());
    character = copy ? copy->GetComponent<PaletteObject>() : nullptr;
    if (!character) {
      engine::Log::Warning(guid + " Not found");
      return nullptr;
    }
    character->SetName(asset->GetName());
  }
  PutCharacterInCache(guid, character);
  PutInBuffer(character, false);
  auto record = characterStatesData.find(guid);
  // FromJSON runs even without a record, on an empty object. The look-up uses the GUID asked for,
  // so callers must pass the key the record was saved under.
  character->FromJSON(record != characterStatesData.end() ? *record : nlohmann::json::object());
  return character;
}

bool CharacterDatabase::JoinRoom(PaletteObject* character, Core::InteractiveSystem* room) {
  character->SetISystem(room);
  // Set-up counts as done when the room lists the character in initializedEntities after
  // SetISystem. A null room is no failure: the character is then merely left without a room.
  if (!room || room->initializedEntities.count(character->GetInstanceID())) return true;
  const std::string key = character->PreferredGuid();
  engine::Log::Error("Character " + key + " could not be set up; it is left out of " + room->sceneId);
  character->SetISystem(nullptr);
  character->gameObject()->SetActive(false);
  RemoveCharacterFromCache(key);
  engine::Destroy(character->gameObject());
  return false;
}

void CharacterDatabase::PutInBuffer(PaletteObject* character, bool destroy) {
  if (!character) return;
  character->SetISystem(nullptr);
  character->gameObject()->SetActive(false);
  character->transform()->SetParent(nullptr, true);
  if (!destroy) return;
  // The state and the key are read from the live character, so both steps come before Destroy.
  SaveCharacterState(character);
  RemoveCharacterFromCache(character->PreferredGuid());
  engine::Destroy(character->gameObject());
}

void CharacterDatabase::SaveCharacterState(PaletteObject* paletteObject) {
  const std::string key = CharacterFile::KeyOf(paletteObject, "its record");
  if (key.empty()) return;
  // ToJSON starts from an empty object, so the old record is replaced, not merged.
  characterStatesData[key] = paletteObject->ToJSON(nlohmann::json::object());
}

void CharacterDatabase::SaveCustomCharacter(PaletteObject* customCharacter) {
  if (!customCharacter) return;
  SaveCharacterState(customCharacter);
  if (auto* customizable = dynamic_cast<ICustomizable*>(customCharacter)) CustomAssetManager::SaveCustomizable(customizable);
  // Read after the save, which can change it. Only a GUID whose file exists is added to the list.
  const std::string& guid = customCharacter->CustomizedGuid();
  if (!guid.empty() && StorageManager::IsFileExist(guid)) AddCustom(guid);
}

void CharacterDatabase::SaveAsNewCharacter(PaletteObject* copy) {
  auto* customizable = dynamic_cast<ICustomizable*>(copy);
  // A character that is not customisable is left as it is and gets no key of its own.
  if (!customizable) return;
  copy->SetCustomizedGuid("");
  CustomAssetManager::SaveCustomizable(customizable);
  const std::string& guid = copy->CustomizedGuid();
  if (!guid.empty() && StorageManager::IsFileExist(guid)) AddCustom(guid);
  else engine::Log::Warning(copy->GetName() + ": the copy's own record could not be written; it shares its key");
}

// The pointer leads into characterStatesData. Do not hold it across Load, which replaces the whole
// map; a later SaveCharacterState for the same key changes what it shows.
const nlohmann::json* CharacterDatabase::GetRecord(const std::string& preferredGuid) const {
  auto it = characterStatesData.find(preferredGuid);
  return it == characterStatesData.end() ? nullptr : &*it;
}

bool CharacterDatabase::SaveAll() {
  bool ok = StorageManager::Write(CHARACTER_DATA_FILE, Compact(characterStatesData));
  // The call stands left of ok because && would skip it once ok is false. If the first write fails
  // the other two still run, and the result is false.
  ok = ISystemTab::SaveAll() && ok;
  ok = StorageManager::Write(CUSTOM_CHARACTERS_TAB_FILE, Compact(nlohmann::json(allCustomCharacters))) && ok;
  return ok;
}

}  // namespace Game::Characters
