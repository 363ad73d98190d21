/*
 * Fills one palette entry from a JSON table and answers which characters it offers. Each category
 * is either nullopt (missing, null or not a list) or a vector that may itself be empty, and
 * lookups treat both as holding nothing. FromJSON warns about unusable lists, GUIDs and enum
 * values and reads on, so one bad field does not cost the entry its others.
 */
#include "characters/palette/CharacterPaletteData.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Game::inline Characters {

namespace {

// The optional is tested first, because dereferencing an absent list is undefined behaviour.
bool Holds(const CharacterPaletteData::Guids& list, const std::string& guid) {
  return list && std::find(list->begin(), list->end(), guid) != list->end();
}

CharacterPaletteData::Guids ReadGuids(const nlohmann::json& node, const char* key, const std::string& source) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) {
    engine::Log::Warning("Palette data " + source + ": \"" + key + "\" is not a list; the category is empty");
    return std::nullopt;
  }
  std::vector<std::string> out;
  for (const auto& g : *it) {
    // Order and duplicates are kept. For example ["a", "", 7] yields one GUID and two warnings.
    if (g.is_string() && !g.get<std::string>().empty()) out.push_back(g.get<std::string>());
    else engine::Log::Warning("Palette data " + source + ": skipped an entry of \"" + key + "\" that is not a GUID");
  }
  return out;
}

// The value name, or the number.
template <class E>
void ReadEnum(const nlohmann::json& node, const char* key, E& out, const std::string& source) {
  auto it = node.find(key);
  if (it == node.end()) return;
  if (it->is_number_integer()) {
    out = static_cast<E>(it->get<int>());
    return;
  }
  // Parsed into a local, so a failed parse cannot disturb `out`. A fraction such as 2.0 is neither
  // an integer nor a string and ends at the warning.
  E parsed{};
  if (it->is_string() && TryParse(it->get<std::string>(), parsed)) {
    out = parsed;
    return;
  }
  engine::Log::Warning("Palette data " + source + ": \"" + key + "\" names nothing known; kept the default");
}

}  // namespace

bool CharacterPaletteData::HasGuid(const std::string& guid) const {
  return Holds(maleGUIDs, guid) || Holds(femaleGUIDs, guid) || Holds(toddlerGUIDs, guid) ||
         Holds(newBornGUIDs, guid) || Holds(oldAgeGUIDs, guid);
}

void CharacterPaletteData::Load(CharacterDatabase*, const CharacterPaletteData& data) {
  name = data.name;
  island = data.island;
  townName = data.townName;
  maleGUIDs = data.maleGUIDs;
  femaleGUIDs = data.femaleGUIDs;
  toddlerGUIDs = data.toddlerGUIDs;
  newBornGUIDs = data.newBornGUIDs;
  oldAgeGUIDs = data.oldAgeGUIDs;
  petGUIDs = data.petGUIDs;
}

std::shared_ptr<CharacterPaletteData> CharacterPaletteData::Clone(const CharacterPaletteData& data) {
  auto copy = std::make_shared<CharacterPaletteData>();
  copy->name = data.name;
  return copy;
}

void CharacterPaletteData::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning("Palette data " + source + " is not an object; it offers nothing");
    return;
  }
  if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
  ReadEnum(node, "island", island, source);
  ReadEnum(node, "townName", townName, source);
  // The lists are assigned outright: reading a second node that lacks a key clears that category,
  // whereas name, island and townName keep their earlier values.
  maleGUIDs = ReadGuids(node, "maleGUIDs", source);
  femaleGUIDs = ReadGuids(node, "femaleGUIDs", source);
  toddlerGUIDs = ReadGuids(node, "toddlerGUIDs", source);
  newBornGUIDs = ReadGuids(node, "newBornGUIDs", source);
  oldAgeGUIDs = ReadGuids(node, "oldAgeGUIDs", source);
  petGUIDs = ReadGuids(node, "petGUIDs", source);
  adultGUIDs = ReadGuids(node, "adultGUIDs", source);
}

}  // namespace Game::Characters
