#include "engine/platform/PlayerPrefs.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/FileUtil.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
  bool loaded = false;
  bool dirty = false;
  bool saveFailed = false;  // the last write failed and nothing changed since
  bool setAside = false;    // this run's file could not be read and was kept aside
  std::string path;  // where it was read from, and so where it is written
  // Ordered so the file is stable from one save to the next.
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
};

Store g;

void Clear() {
  g.ints.clear();
  g.floats.clear();
  g.strings.clear();
}

// Moves an unusable file out of the way so the next save does not destroy
// what might still be recovered by hand.
void KeepAside(const std::string& path, const std::string& why) {
  const std::string aside = path + ".corrupt";
  Log::Error("PlayerPrefs: cannot read '" + path + "' (" + why + "); keeping it as '" + aside +
             "' and starting from defaults");
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) Log::Error("PlayerPrefs: cannot move '" + path + "' aside: " + ec.message());
  g.setAside = true;
}

// An integer of the file, clamped into int's range; none when not an integer.
// Integers too long for 64 bits arrive as floats.
std::optional<int> ReadInt(const std::string& key, const nlohmann::json& v) {
  double d = 0;
  if (v.is_number_unsigned()) d = static_cast<double>(v.get<uint64_t>());
  else if (v.is_number_integer()) d = static_cast<double>(v.get<int64_t>());
  else if (v.is_number_float() && std::isfinite(v.get<double>()) && v.get<double>() == std::trunc(v.get<double>()) &&
           std::fabs(v.get<double>()) > INT32_MAX)
    d = v.get<double>();
  else return std::nullopt;
  if (d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(v.get<int64_t>());
  const int clamped = d < 0 ? INT32_MIN : INT32_MAX;
  Log::Warning("PlayerPrefs: '" + key + "' = " + v.dump() + " is out of range; using " + std::to_string(clamped));
  return clamped;
}

std::optional<float> ReadFloat(const std::string& key, const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
  const float clamped = std::isnan(d) ? 0.0f : (d < 0 ? -FLT_MAX : FLT_MAX);
  Log::Warning("PlayerPrefs: '" + key + "' is out of range; using " + std::to_string(clamped));
  return clamped;
}

// Fills the store from a parsed file; false when its shape is wrong.
bool ReadSections(const nlohmann::json& j, std::string& why) {
  if (!j.is_object()) {
    why = "not a JSON object";
    return false;
  }
  for (const char* section : {"ints", "floats", "strings"}) {
    if (j.contains(section) && !j[section].is_object()) {
      why = std::string("\"") + section + "\" is not an object";
      return false;
    }
  }
  auto skip = [](const std::string& key, const char* section) {
    Log::Warning("PlayerPrefs: ignoring '" + key + "' in \"" + section + "\" (wrong type)");
  };
  if (j.contains("ints"))
    for (auto& [k, v] : j["ints"].items()) {
      if (auto n = ReadInt(k, v)) g.ints[k] = *n;
      else skip(k, "ints");
    }
  if (j.contains("floats"))
    for (auto& [k, v] : j["floats"].items()) {
      if (auto f = ReadFloat(k, v)) g.floats[k] = *f;
      else skip(k, "floats");
    }
  if (j.contains("strings"))
    for (auto& [k, v] : j["strings"].items()) {
      if (v.is_string()) g.strings[k] = v.get<std::string>();
      else skip(k, "strings");
    }
  return true;
}

void Load() {
  Clear();
  g.loaded = true;
  g.dirty = false;
  g.saveFailed = false;
  g.setAside = false;
  g.path = (std::filesystem::path(Paths::persistentDataPath()) / kFileName).string();
  if (!FileUtil::Exists(g.path)) return;
  auto text = FileUtil::ReadFile(g.path);
  if (!text) {
    KeepAside(g.path, "unreadable");
    return;
  }
  std::string why;
  auto j = JsonFile::Parse(*text, &why);
  if (j && ReadSections(*j, why)) return;
  Clear();
  KeepAside(g.path, why);
}

void EnsureLoaded() {
  if (!g.loaded) Load();
}

void Changed() {
  g.dirty = true;
  g.saveFailed = false;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  g.floats.erase(key);
  g.strings.erase(key);
  g.ints[key] = value;
  Changed();
}

int PlayerPrefs::IncrementInt(const std::string& key) {
  const int n = GetInt(key, 0);
  if (n == INT32_MAX) {
    Log::Warning("PlayerPrefs: '" + key + "' is at its largest value; it stays there");
    return n;
  }
  SetInt(key, n + 1);
  return n + 1;
}

bool PlayerPrefs::WasFileSetAside() {
  EnsureLoaded();
  return g.setAside;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  EnsureLoaded();
  auto it = g.ints.find(key);
  return it == g.ints.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  if (!std::isfinite(value)) {
    // JSON has no NaN or infinity; writing one would corrupt the file.
    Log::Warning("PlayerPrefs: SetFloat('" + key + "') with a non-finite value; storing 0");
    value = 0.0f;
  }
  g.ints.erase(key);
  g.strings.erase(key);
  g.floats[key] = value;
  Changed();
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  EnsureLoaded();
  auto it = g.floats.find(key);
  return it == g.floats.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  g.ints.erase(key);
  g.floats.erase(key);
  g.strings[key] = value;
  Changed();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  auto it = g.strings.find(key);
  return it == g.strings.end() ? defaultValue : it->second;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  EnsureLoaded();
  return g.ints.count(key) || g.floats.count(key) || g.strings.count(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  EnsureLoaded();
  if (g.ints.erase(key) + g.floats.erase(key) + g.strings.erase(key) > 0) Changed();
}

void PlayerPrefs::DeleteAll() {
  EnsureLoaded();
  Clear();
  Changed();
}

void PlayerPrefs::Save() {
  if (!g.loaded || !g.dirty) return;
  nlohmann::json j = {{"ints", g.ints}, {"floats", g.floats}, {"strings", g.strings}};
  // Invalid UTF-8 in a string is replaced rather than throwing mid-save.
  std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  // Stay dirty on failure so a later Save or quit tries again.
  if (FileUtil::WriteFileAtomic(g.path, text)) g.dirty = false;
  else g.saveFailed = true;
}

void PlayerPrefs::AutoSave() {
  if (!g.saveFailed) Save();
}

void PlayerPrefs::Reload() { Load(); }

void PlayerPrefs::Unload() {
  Clear();
  g.loaded = false;
  g.dirty = false;
  g.saveFailed = false;
  g.setAside = false;
  g.path.clear();
}

bool PlayerPrefs::IsDirty() { return g.loaded && g.dirty; }

std::string PlayerPrefs::FilePath() {
  EnsureLoaded();
  return g.path;
}

}  // namespace engine
