#pragma once
// Small file helpers over std::filesystem that report failures as return
// values and log lines instead of exceptions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace FileUtil {
inline constexpr size_t kNoLimit = static_cast<size_t>(-1);

// The whole file, or nullopt when it cannot be read (not logged: callers
// often probe for optional files). Only regular files are read (a folder, a
// pipe or a device is none); one larger than `maxBytes` is refused, with a
// log line, before anything is read.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = kNoLimit);
// The size of a regular file in bytes, or none.
std::optional<uint64_t> FileSize(const std::string& path);

// Writes "<path>.tmp" next to the target, syncs it to disk and renames it into
// place, so the target is either the old or the new content, never half of
// one. Creates missing parent folders. The temporary file is created afresh,
// never through a link (a stale one is removed first), and a target that is
// itself a link is refused. False (with a log line) on failure.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// True when the folder exists afterwards.
bool CreateDirectories(const std::string& path);
// A file or an empty folder. True when it is gone afterwards.
bool Remove(const std::string& path);
// A file or a whole folder tree. True when it is gone afterwards.
bool RemoveAll(const std::string& path);
// Full paths of the regular files directly in `dir`, sorted by name.
std::vector<std::string> ListFiles(const std::string& dir);
// Rename, or copy and delete across file systems. Creates the target's parent.
bool Move(const std::string& from, const std::string& to);

// True when `path`, normalised lexically (".." and "." folded, no symlinks
// followed), is `root` or lies below it. A relative `path` is taken relative
// to `root`.
bool IsInside(const std::string& root, const std::string& path);

// True when `path` lies inside `root` once every link on the way has been
// followed (the part that does not exist yet is taken as written); `root`'s
// own links are followed too.
bool IsConfined(const std::string& root, const std::string& path);

// Every read, write, move, listing and removal here that names a path inside
// the data folder (Paths::persistentDataPath()) refuses, with a log line, a
// path that a link takes out of it. False for such a path.
bool StaysInDataFolder(const std::string& path);
}  // namespace FileUtil

}  // namespace engine
