/*
 * Keeps a list of GUIDs in display order; Add searches it before appending, so a repeat changes
 * nothing.
 */
#include "characters/palette/PaletteTab.h"

#include <algorithm>

namespace Game::inline Characters {

bool PaletteTab::Add(const std::string& guid) {
  if (std::find(characters.begin(), characters.end(), guid) != characters.end()) return false;
  characters.push_back(guid);
  return true;
}

// The result is true even when every GUID was already listed, so it does not tell whether anything
// changed.
bool PaletteTab::AddAll(const std::vector<std::string>& guids) {
  for (const std::string& g : guids) Add(g);
  return true;
}

bool PaletteTab::Remove(const std::string& guid) {
  auto it = std::find(characters.begin(), characters.end(), guid);
  if (it == characters.end()) return false;
  characters.erase(it);
  return true;
}

void PaletteTab::RemoveAll(const std::vector<std::string>& guids) {
  for (const std::string& g : guids) Remove(g);
}

}  // namespace Game::Characters
