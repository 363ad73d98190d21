#pragma once
// One tilde-separated text table read for one language.
//
//   Key~English~~French~          <- header: a label, then each language
//   2~Text~Font                   <- N columns per language and their types
//   yes~Yes~~Oui~                 <- a key, then N cells per language
//
// A language missing from the header reads the first language's block.
// "Font" and "Sprite" cells name packaged resources (kept as their content
// paths); any other type is read like "Text". Lines end at "\n" only.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::inline Services {

class LocalizationData {
 public:
  static constexpr char separator = '~';
  // Whether a Font or Sprite cell's path names a packaged resource; by
  // default the content folder is asked.
  using ResourceCheck = std::function<bool(const std::string& type, const std::string& path)>;

  // Throws std::runtime_error on a bad table (bad N, repeated type or key,
  // a line shorter than the block it needs).
  LocalizationData(const std::string& table, const std::string& language, const ResourceCheck& exists = {});

  // The language's column position in the header (the label counts, so the
  // first language is 1); -1 when the header does not name it.
  int languagePosition() const { return position_; }
  bool HasColumn(const std::string& type) const { return data_.count(type) > 0; }
  // The value, or null when the column or key is missing.
  const std::string* Find(const std::string& type, const std::string& key) const;
  // The language names of a table's header, in order.
  static std::vector<std::string> Languages(const std::string& table);

 private:
  std::map<std::string, std::map<std::string, std::string>> data_;
  int position_ = -1;
};

}  // namespace Game::Services