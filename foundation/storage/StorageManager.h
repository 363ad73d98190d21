#pragma once
// The one file store of the app. Every save (rooms, character files, custom
// asset records, the creators' images) is written through it and every read
// of such a file goes through it.
//
// Three roots:
//   ExternalLocation()   <persistentDataPath>/Storage/   writable; all writes go here
//   InternalLocation()   <content>/packaged/Storage/     read-only packaged files
//   ResourcesLocation    "Storage/"                      packaged text resources
//                                                        (content/resources/Storage/...)
// File names are relative paths with "/" between folders, such as
// "CharacterPalette.json" or "premade_rooms/Clinic.json". Names that come from
// saves or configurations are never trusted: a name that is absolute, holds
// "..", a backslash or a NUL is logged and treated as missing, and so is a
// path that a link takes out of the writable root (a writable file that is
// such a link is set aside like a corrupt one; a write through one is refused). Delete, the
// erase calls, TouchPath and ListFiles also take absolute paths that lie
// inside the writable root (ListFiles: inside any root).
//
// Writes go to a temporary file in the same folder that is renamed into place,
// so a crash leaves either the old or the new file. A saved file that turns out
// not to be JSON is logged, moved aside to "<name>.corrupt" and the caller gets
// its default.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::inline Foundation {

class ReadOperation;

class StorageManager {
 public:
  static constexpr const char* ResourcesLocation = "Storage/";
  // Both end with "/".
  static std::string ExternalLocation();
  static std::string InternalLocation();

  // Replaces any earlier content; creates missing folders. False (logged) when
  // the name is unsafe or the write failed.
  static bool Write(const std::string& file, const std::string& data);
  static bool Write(const std::string& file, const std::vector<uint8_t>& data);

  // The writable file's text, else the packaged text resource of the name
  // without its extension, else defaultData.
  static std::string ReadNow(const std::string& file, const std::string& defaultData);
  // The same, with none in place of a default.
  static std::optional<std::string> TryReadNow(const std::string& file);
  // The writable file's bytes; none when missing, unreadable or larger than
  // maxBytes (logged; its size is checked before anything is read).
  static std::optional<std::vector<uint8_t>> ReadBytesNow(const std::string& file, size_t maxBytes = SIZE_MAX);
  // A read a routine can wait for: the writable file, else the packaged
  // resource, else the packaged file; data stays defaultData when none exists.
  static std::shared_ptr<ReadOperation> Read(const std::string& file, const std::string& defaultData);

  // The parsed writable file (or packaged resource); fallback when missing or
  // not valid JSON (the bad file is moved aside first).
  static nlohmann::json ReadJsonNow(const std::string& file, const nlohmann::json& fallback);
  // Parses text read for `file`. On a parse error, or text past the size and
  // nesting limits of engine::JsonFile: logs, moves the writable file aside
  // to "<file>.corrupt" (replacing an older one) and gives fallback.
  // Empty text for a file that does not exist is quietly the fallback.
  static nlohmann::json ParseJson(const std::string& file, const std::string& text, const nlohmann::json& fallback);
  // Moves the writable file aside to "<file>.corrupt" (replacing an older
  // one), for a file that parsed but cannot be used. False when there was none.
  static bool MoveAside(const std::string& file);

  // Where the resets keep what they clear: "<writable root>ResetBackup/".
  static constexpr const char* ResetBackupFolder = "ResetBackup/";
  // Moves the writable file to the same name under ResetBackupFolder (an older
  // copy there is replaced). True when a file was moved.
  static bool MoveToResetBackup(const std::string& file);
  // MoveToResetBackup for every file directly in the writable root; the
  // sub-folders stay.
  static void MoveEverythingToResetBackup();
  // The saved-world reset: every file below the writable root, in all
  // folders, moves to the same path under ResetBackupFolder + "erased-<n>/"
  // (n the reset's whole seconds since 1970, a new folder for each reset);
  // the folders stay, and what earlier resets kept is left as it is.
  // The folder the files went to (relative to the root), empty when none moved.
  static std::string MoveAllToResetBackup(long long stamp);

  // An absolute path inside a root is tested as it is; a relative name is
  // tested under the packaged root, then the writable root.
  static bool IsFileExist(const std::string& path);
  // The file at filePath (absolute, inside the writable root) or under the
  // writable root. True when a file was deleted.
  static bool Delete(const std::string& filePath);
  // Every file directly in the writable root; sub-folders stay.
  static void EraseEverything();
  // Every file in the folder and, recursively, its sub-folders; the folders stay.
  static void EraseEverything(const std::string& path);
  // Fewer than two files directly in the writable root.
  static bool IsStorageEmpty();
  // Creates every folder of path up to its last "/".
  static void TouchPath(const std::string& path);
  // Full paths of the files directly in a folder, sorted; empty when missing.
  static std::vector<std::string> ListFiles(const std::string& folder);
  // Makes storageLocation the writable root ("/" appended when missing) and
  // creates it. Empty goes back to the default.
  static void Init(const std::string& storageLocation);
  // Replaces the packaged root, for platforms whose packaged folder is an
  // archive reached by URI (reads then go through a web request). Empty goes
  // back to the default.
  static void SetPackagedLocation(const std::string& location);
  // The writable file when it exists, else the packaged one, else none (logged).
  static std::optional<std::string> GetFullPath(const std::string& file);
  // prepend + n + append for the next n of the "lastGeneratedIndex" preference
  // that names no existing file. Numbers never repeat across runs.
  static std::string GetNewFileName(const std::string& prepend, const std::string& append);

  // A relative name that stays inside a root. Unsafe names are logged.
  static bool IsSafeName(const std::string& name);

 private:
  // The absolute path for a caller's path under the writable root, or none.
  static std::optional<std::string> ResolveWritable(const std::string& path);
};

}  // namespace Game::Foundation