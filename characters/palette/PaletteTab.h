#pragma once
// The character GUIDs one palette category shows, in display order, each once.
#include <string>
#include <vector>

namespace Game::inline Characters {

class PaletteTab {
 public:
  virtual ~PaletteTab() = default;

  std::vector<std::string> characters;

  // Appends the GUID unless it is listed; true when appended.
  virtual bool Add(const std::string& guid);
  // Add for each in order (the first occurrence of a repeat wins).
  virtual bool AddAll(const std::vector<std::string>& guids);
  // Removes the GUID; false when it was not listed.
  virtual bool Remove(const std::string& guid);
  virtual void RemoveAll(const std::vector<std::string>& guids);
};

}  // namespace Game::Characters