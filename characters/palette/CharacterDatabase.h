#pragma once
// The character palette's store for the open room: which characters each
// palette category offers (the authored entries, the room's own first), the
// custom characters made in the creator, the live character objects by GUID
// (a cache that does not own them), and every character's saved record, kept
// in "CharacterPalette.json" as {"<preferred guid>": record}. A character is
// always named by its preferred GUID. One database per room load.
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"
#include "characters/PaletteObject.h"
#include "characters/palette/CharacterPaletteData.h"
#include "characters/palette/PaletteTab.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Core {
class InteractiveSystem;
}

namespace Game::inline Characters {

class CharacterPalette;

class CharacterDatabase {
 public:
  static constexpr const char* CHARACTER_DATA_FILE = "CharacterPalette.json";
  static constexpr const char* CUSTOM_CHARACTERS_TAB_FILE = "FavouritesTab.json";
  // The creator's slot in the palette.
  static constexpr const char* SILHOUETTE = "SILHOUETTE";
  // The folders of the external storage that hold the creator's characters.
  static const std::vector<std::string>& CustomFolders();

  // The palette categories of GetTab.
  enum Types : int { Male = 0, Female = 1, Toddler = 2, NewBorn = 3, OldAge = 4, Pet = 5, Creator = 50 };

  CharacterDatabase() = default;
  // `data` is a copy of the palette's authored entries with the entry of the
  // configuration's town (else world) moved to index 2; 0 and 1 stay.
  CharacterDatabase(CharacterPalette* palette, const nlohmann::json& configData);

  CharacterPalette* palette = nullptr;
  std::vector<std::shared_ptr<CharacterPaletteData>> data;
  int currentIndex = 0;
  // Live character objects by GUID; the scene owns them.
  std::map<std::string, engine::Ref<PaletteObject>> allCharacters;
  // "SILHOUETTE" first, then the custom characters, in insertion order.
  std::vector<std::string> allCustomCharacters;
  nlohmann::json characterStatesData = nlohmann::json::object();
  // Set by SetWorld.
  TownNames town = TownNames::Corvel;
  IslandNames world = IslandNames::None;

  // Reads "CharacterPalette.json", then the scene tabs, then the custom
  // characters; appends the creator entry.
  engine::Routine Load();
  void SetWorld(TownNames townName, IslandNames islandName);

  PaletteTab GetTab(int types);
  std::vector<std::string> GetAllMaleGuids() const;
  std::vector<std::string> GetAllFemaleGuids() const;
  std::vector<std::string> GetAllToddlerGuids() const;
  std::vector<std::string> GetAllNewBornGuids() const;
  std::vector<std::string> GetAllOldAgeGuids() const;
  std::vector<std::string> GetAllPetGuids() const;
  std::vector<std::string> GetCreatorMaleGuids() const;
  // "<folder>/<file name>" for every file of the custom folders.
  std::vector<std::string> GetAllCustomCharacterGuids() const;
  PaletteTab GetCustomCharactersTab() const;
  std::vector<std::string> GetCharacterGuidsFromIsland(IslandNames islandName) const;

  // The live character for a GUID: cached, else made from its asset (or its
  // custom file), parked inactive at the scene root and given its saved
  // record. Null (logged "<guid> Not found") when nothing loads, or when it
  // is not a T.
  template <class T>
  T* GetCharacterByGuid(const std::string& guid) {
    return dynamic_cast<T*>(CharacterByGuid(guid));
  }
  PaletteObject* CharacterByGuid(const std::string& guid);

  // Deactivated and moved to the scene root, out of its room; with destroy
  // also unloaded and destroyed.
  void PutInBuffer(PaletteObject* character, bool destroy);
  PaletteObject* FetchCharacterFromCache(const std::string& guid);
  void PutCharacterInCache(const std::string& guid, PaletteObject* character);
  // Registers the character with the room; one whose set-up failed (it has
  // nothing to wear, say) is logged, forgotten unsaved and destroyed, and the
  // answer is false.
  bool JoinRoom(PaletteObject* character, Core::InteractiveSystem* room);
  void RemoveCharacterFromCache(const std::string& guid);

  // The character's record, in memory until SaveAll.
  void SaveCharacterState(PaletteObject* paletteObject);
  void SaveCustomCharacter(PaletteObject* customCharacter);
  // A new copy of a character takes a customised record of its own (its
  // looks as they are), so it is kept under a key of its own and never
  // replaces the character it was copied from.
  void SaveAsNewCharacter(PaletteObject* copy);
  // The stored record, or null.
  const nlohmann::json* GetRecord(const std::string& preferredGuid) const;
  // Writes "CharacterPalette.json", "SystemTabs.json" and "FavouritesTab.json".
  bool SaveAll();

 private:
  std::vector<std::string> Collect(CharacterPaletteData::Guids CharacterPaletteData::*list) const;
  void AddCustom(const std::string& guid);
  // The GUIDs in allCustomCharacters, so adding one is a look-up, not a
  // search through the list (the creator's folders may hold many thousands).
  std::unordered_set<std::string> customSet_;
};

}  // namespace Game::Characters