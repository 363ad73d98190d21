#pragma once
// One palette entry of a town or world: the asset GUIDs the character
// palette offers in each category there. Authored as a table:
//   {"name": "...", "island": "Clinic", "townName": "Hospital",
//    "maleGUIDs": [...], "femaleGUIDs": [...], "toddlerGUIDs": [...],
//    "newBornGUIDs": [...], "oldAgeGUIDs": [...], "petGUIDs": [...]}
// The creator entry (island CharacterCreator) is made at run time and lists
// "SILHOUETTE" and the custom characters in adultGUIDs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"

namespace Game::inline Characters {

class CharacterDatabase;

class CharacterPaletteData : public TableAssetWithPreBuild {
 public:
  using Guids = std::optional<std::vector<std::string>>;

  std::string name;
  IslandNames island = IslandNames::None;
  TownNames townName = TownNames::Corvel;
  // Absent arrays are empty categories.
  Guids maleGUIDs, femaleGUIDs, toddlerGUIDs, newBornGUIDs, oldAgeGUIDs, petGUIDs;
  Guids adultGUIDs;

  const std::string& Name() const { return name; }

  // True when the GUID is among the male, female, toddler, new-born or
  // old-age characters (pets and the creator's adults are not searched).
  bool HasGuid(const std::string& guid) const;
  // Takes another entry's name, world, town and category arrays; the
  // creator's adult list is not copied.
  void Load(CharacterDatabase* database, const CharacterPaletteData& data);
  // A new entry with only the name of `data`.
  static std::shared_ptr<CharacterPaletteData> Clone(const CharacterPaletteData& data);

  // Bad values are logged and left at their defaults.
  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game::Characters