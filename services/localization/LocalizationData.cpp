/*
 * Parses a whole table in the constructor and keeps only one language's cells, as a map from
 * column type to key to value. The header gives the language's position, the second line gives the
 * column count and types, and together they fix which cells of each later line are read. A bad
 * table throws, so an object that exists has been read to its end. Find then serves lookups from
 * the maps without parsing again.
 */
#include "services/localization/LocalizationData.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/platform/FileUtil.h"
#include "engine/platform/Paths.h"

namespace Game::inline Services {

namespace {
// Empty pieces are kept: "a~~b" gives "a", "" and "b". Even an empty string gives one piece, so
// element 0 exists in each result.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

// Cells lose blanks and double quotes at both ends (a carriage return stays).
std::string TrimCell(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '"')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '"')) --e;
  return s.substr(b, e - b);
}

// Keys lose all white space at both ends.
std::string TrimKey(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameText(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal is given no end for `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool ContentExists(const std::string& /*type*/, const std::string& path) {
  // Paths containing ".." are refused so that a cell cannot name a file outside the content
  // folder.
  if (path.empty() || path.find("..") != std::string::npos) return false;
  return engine::FileUtil::Exists(engine::Paths::contentDir() + "/" + path);
}

constexpr int kMaxColumns = 16;
}  // namespace

std::vector<std::string> LocalizationData::Languages(const std::string& table) {
  std::vector<std::string> out;
  const std::vector<std::string> header = Split(table.substr(0, table.find('\n')), separator);
  // Starts at 1 to pass over the label; the empty cells that pad a language's further columns are
  // dropped.
  for (size_t i = 1; i < header.size(); ++i)
    if (std::string name = TrimKey(header[i]); !name.empty()) out.push_back(name);
  return out;
}

LocalizationData::LocalizationData(const std::string& table, const std::string& language,
                                   const ResourceCheck& exists) {
  const ResourceCheck check = exists ? exists : ResourceCheck(ContentExists);
  const std::vector<std::string> lines = Split(table, '\n');
  if (lines.size() < 2) throw std::runtime_error("the table has no column-type line");

  const std::vector<std::string> header = Split(lines[0], separator);
  int nonEmpty = 0;
  // Only filled cells are counted, so padding does not shift the position: in Key~English~~French~
  // English is 1 and French is 2.
  for (const std::string& cell : header) {
    if (SameText(cell, language)) {
      position_ = nonEmpty;
      break;
    }
    if (!cell.empty()) ++nonEmpty;
  }

  std::vector<std::string> types = Split(lines[1], separator);
  for (std::string& t : types) t = TrimCell(t);
  int n = 0;
  try {
    size_t used = 0;
    n = std::stoi(types[0], &used);
    // std::stoi stops at the first non-digit, so without this test "2x" would count as 2.
    if (used != types[0].size()) throw std::invalid_argument("trailing text");
  } catch (const std::exception&) {
    throw std::runtime_error("the column count \"" + types[0] + "\" is not a number");
  }
  if (n < 1 || n > kMaxColumns || static_cast<int>(types.size()) < n + 1)
    throw std::runtime_error("the column count " + std::to_string(n) + " does not fit the type line");
  for (int j = 1; j <= n; ++j)
    if (!data_.emplace(types[j], std::map<std::string, std::string>{}).second)
      throw std::runtime_error("the column type \"" + types[j] + "\" is repeated");

  // With n = 2, English (1) starts at cell 1 and French (2) at cell 3; an unknown language (-1) is
  // raised to 0 and also starts at 1.
  const int start = n * std::max(position_ - 1, 0) + 1;
  for (size_t l = 2; l < lines.size(); ++l) {
    const std::vector<std::string> cells = Split(lines[l], separator);
    const std::string key = TrimKey(cells[0]);
    // Skipped before the length test, so blank lines, such as the one after a final newline, are
    // no error.
    if (key.empty()) continue;
    // For French with n = 2 the line needs 3 + 2 = 5 cells, which is just what "yes~Yes~~Oui~"
    // has.
    if (static_cast<int>(cells.size()) < start + n)
      throw std::runtime_error("line " + std::to_string(l + 1) + " (\"" + key + "\") is short");
    for (int j = 0; j < n; ++j) {
      const std::string value = TrimCell(cells[start + j]);
      // An empty cell is not stored, so Find gives null and the caller can move on to its next
      // source.
      if (value.empty()) continue;
      const std::string& type = types[j + 1];
      if ((type == "Font" || type == "Sprite") && !check(type, value)) continue;
      if (!data_[type].emplace(key, value).second)
        throw std::runtime_error("the key \"" + key + "\" is repeated in " + type);
    }
  }
}

// The pointer leads into this object's own map and is valid only while the object lives.
const std::string* LocalizationData::Find(const std::string& type, const std::string& key) const {
  auto col = data_.find(type);
  if (col == data_.end()) return nullptr;
  auto it = col->second.find(key);
  return it == col->second.end() ? nullptr : &it->second;
}

}  // namespace Game::Services
