#pragma once
// The preference store: small ints, floats and strings by key, kept in
// persistentDataPath()/prefs.json as {"ints": {}, "floats": {}, "strings": {}}.
//
// Read on first use. Changes are written at the end of the frame they happen
// in (and by Save() or on quit). A key holds one type at a time: setting it as
// another type replaces it, and reading it as the wrong type gives the default.
// A number of the file outside its type's range is clamped (logged).
#include <string>

namespace engine {

namespace PlayerPrefs {
void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);
// Adds one to a counter (missing counts as 0) and gives the new value; a
// counter at int's largest value stays there (logged).
int IncrementInt(const std::string& key);
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
void SetString(const std::string& key, const std::string& value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Writes now if anything changed since the last write.
void Save();

// Engine internals and tests.
// Drops unsaved changes and re-reads the file from the current data folder.
void Reload();
// The end-of-frame write: Save, except that a write that failed is not
// retried (and logged) every frame until something changes again.
void AutoSave();
// Forgets everything in memory; the next use reads the file again.
void Unload();
// True when the file of this run could not be read and was kept aside as
// "prefs.json.corrupt": what it held (flags included) is unknown.
bool WasFileSetAside();
// True when there are changes not yet written.
bool IsDirty();
// The file the store reads and writes.
std::string FilePath();
}  // namespace PlayerPrefs

}  // namespace engine
