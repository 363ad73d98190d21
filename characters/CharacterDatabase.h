#pragma once
// The character records of the palette, keyed by preferred GUID, kept in
// memory while a room is open and written to "CharacterPalette.json". Palette
// objects leaving a room are handed back here (the buffer) instead of being
// destroyed with the scene, so the next room can reuse them.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/IslandNames.h"
#include "app/config/TownNames.h"
#include "engine/core/Object.h"

namespace Core {
class InteractiveSystem;
}

namespace Game {

class PaletteObject;

class CharacterDatabase {
 public:
  static constexpr const char* CHARACTER_FILE = "CharacterPalette.json";

  // Preferred GUID -> the object's ToJSON record.
  std::map<std::string, nlohmann::json> characters;
  // Palette objects handed back at unload (inactive).
  std::vector<engine::Ref<PaletteObject>> buffer;
  IslandNames world = IslandNames::None;
  TownNames town = TownNames::Corvel;
  bool isLoaded = false;

  // Reads the character file; a missing or broken file gives no records.
  // Entries under unsafe names are logged and skipped.
  void Load(const nlohmann::json& configData);
  bool Save() const;
  void SetWorld(IslandNames worldName, TownNames townName);

  void SaveCharacterState(PaletteObject* paletteObject);
  // The stored record, or null.
  const nlohmann::json* GetRecord(const std::string& preferredGuid) const;
  // The asset GUID to build a character from: the record's "guid", else the
  // key itself.
  std::string AssetGuidOf(const std::string& preferredGuid) const;

  // Deactivates the object and keeps it for reuse.
  void ReturnToBuffer(PaletteObject* paletteObject);
  // A buffered object with that preferred GUID (taken out of the buffer), or null.
  PaletteObject* TakeFromBuffer(const std::string& preferredGuid);
  // A live character for the key: from the buffer, else built from its asset.
  // Inactive, at the top of the scene; null (logged) when nothing loads.
  PaletteObject* MakeCharacter(const std::string& preferredGuid);
  // A live copy of a palette object asset, inactive; null (logged) when the
  // GUID yields no palette object.
  static PaletteObject* InstantiateAsset(const std::string& assetGuid);
};

}  // namespace Game
