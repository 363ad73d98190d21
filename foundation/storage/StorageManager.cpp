/*
 * Keeps files in a writable root and falls back to packaged ones for text. Relative names must
 * pass IsSafeName, and before this code reads or writes a file Confined also refuses links that
 * lead out of the writable root; absolute paths are taken only inside a root. A text file that is
 * too large or does not parse is moved aside, which frees its name for the next save. Resets move
 * files into a backup folder under the same root. Init and SetPackagedLocation choose the roots,
 * which otherwise come from the platform.
 */
#include "foundation/storage/StorageManager.h"

#include <filesystem>
#include <fstream>

#include "foundation/storage/ReadOperation.h"
#include "engine/core/World.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

namespace fs = std::filesystem;

namespace Game::inline Foundation {

namespace {

// Set by Init / SetPackagedLocation; empty means the platform default.
std::string g_external;
std::string g_packaged;

// The static flag keeps repeated Init and SetPackagedLocation calls from adding the hook again.
void EnsureResetHook() {
  static bool added = false;
  if (added) return;
  added = true;
  // A fresh world (tests) starts again from the platform's folders.
  engine::World::Get().AddResetHook([] {
    g_external.clear();
    g_packaged.clear();
  });
}

// "/data" becomes "/data/", but an empty string stays empty: it stands for the platform default,
// and a lone "/" would name the root of the file system.
std::string WithSlash(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

// The error_code form turns a failed lookup into false instead of an exception. Links are
// followed, so a link to a file counts as a file; callers that care ask Confined as well.
bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// Names in log lines: a NUL would cut the line short.
std::string Printable(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '\0') out += "\\0";
    else out += c;
  }
  return out;
}

// The leading slash is tested separately because on Windows fs::path does not call "/x" absolute.
bool IsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || fs::path(path).is_absolute()); }

// The packaged text resource for a file name: the name without the extension
// of its last segment, under "Storage/".
std::string ResourceName(const std::string& file) {
  std::string name = file;
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  // Only a dot after the last slash starts an extension: "rooms/Clinic.json" becomes
  // "rooms/Clinic", while "rooms.v2/Clinic" stays whole.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  return std::string(StorageManager::ResourcesLocation) + name;
}

// The writable path of a safe name, unless a link takes it out of the
// writable root (logged).
std::optional<std::string> Confined(const std::string& file) {
  const std::string root = StorageManager::ExternalLocation();
  std::string path = root + file;
  // A name can be harmless as text and still pass through a link on disk, so the full path is
  // tested as well.
  if (engine::FileUtil::IsConfined(root, path)) return path;
  engine::Log::Error("StorageManager: refusing " + Printable(path) + " (a link takes it out of the writable storage)");
  return std::nullopt;
}

// A writable file that a link takes out of the storage is set aside like a
// file that does not parse (the link is renamed; what it points at is never
// touched), so the next save writes a real file in its place.
void SetAsideLink(const std::string& file) {
  std::error_code ec;
  const std::string path = StorageManager::ExternalLocation() + file;
  // Looks at the file's own place only. When a folder further up is the link, nothing is renamed.
  if (fs::is_symlink(path, ec)) StorageManager::MoveAside(file);
}

// Reads of a name already known to be safe. Text past the size a save may
// have is set aside unread, as its parse would refuse it anyway.
std::optional<std::string> ReadSafeNow(const std::string& file) {
  const std::string path = StorageManager::ExternalLocation() + file;
  if (IsRegularFile(path)) {
    if (!Confined(file)) {
      SetAsideLink(file);
      return std::nullopt;
    }
    const size_t limit = engine::JsonFile::kDataLimits.maxBytes;
    // A file of exactly the limit is still read. An unknown size counts as 0 and leaves the
    // outcome to ReadFile.
    if (engine::FileUtil::FileSize(path).value_or(0) > limit) {
      engine::Log::Error("StorageManager: " + path + " is larger than any save (" + std::to_string(limit) +
                         " bytes); using the default");
      StorageManager::MoveAside(file);
      return std::string();  // as a file that fails its parse: the caller's default
    }
    auto text = engine::FileUtil::ReadFile(path, limit);
    if (!text) engine::Log::Error("StorageManager: cannot read " + path);
    return text;
  }
  // Reached only when there is no writable file. One that exists but cannot be read gives none
  // rather than the packaged text.
  return engine::Resources::LoadText(ResourceName(file));
}

// Why a relative name could leave the roots, or null when it cannot.
const char* UnsafeReason(const std::string& name) {
  if (name.empty()) return "it is empty";
  if (name.find('\0') != std::string::npos) return "it holds a NUL";
  if (name.find('\\') != std::string::npos) return "it holds a backslash";
  // Two dots in a row are refused anywhere, not just as a whole segment, so "a..b.json" fails too.
  if (name.find("..") != std::string::npos) return "it holds \"..\"";
  if (IsAbsolute(name)) return "it is absolute";
  return nullptr;
}

}  // namespace

// The result ends in a slash, which callers rely on when they append a file name directly.
std::string StorageManager::ExternalLocation() {
  if (!g_external.empty()) return g_external;
  return WithSlash((fs::path(engine::Paths::persistentDataPath()) / "Storage").string());
}

std::string StorageManager::InternalLocation() {
  if (!g_packaged.empty()) return g_packaged;
  return WithSlash((fs::path(engine::Paths::packagedDir()) / "Storage").string());
}

// Logs each refusal. Code that wants the answer without a log line asks UnsafeReason.
bool StorageManager::IsSafeName(const std::string& name) {
  const char* why = UnsafeReason(name);
  if (!why) return true;
  engine::Log::Warning("StorageManager: refusing file name \"" + Printable(name) + "\" (" + why +
                       "); treated as missing");
  return false;
}

std::optional<std::string> StorageManager::ResolveWritable(const std::string& path) {
  // An absolute path holding a NUL skips this branch and falls to IsSafeName, which refuses it and
  // logs it in printable form.
  if (IsAbsolute(path) && path.find('\0') == std::string::npos) {
    if (engine::FileUtil::IsInside(ExternalLocation(), path) && engine::FileUtil::IsConfined(ExternalLocation(), path))
      return path;
    engine::Log::Warning("StorageManager: refusing path \"" + path + "\" (outside the writable storage)");
    return std::nullopt;
  }
  if (!IsSafeName(path)) return std::nullopt;
  return Confined(path);
}

bool StorageManager::Write(const std::string& file, const std::string& data) {
  if (!IsSafeName(file)) return false;
  auto path = Confined(file);
  // False stands for a link out of the storage as well as for a failed write.
  return path && engine::FileUtil::WriteFileAtomic(*path, data);
}

bool StorageManager::Write(const std::string& file, const std::vector<uint8_t>& data) {
  if (!IsSafeName(file)) return false;
  auto path = Confined(file);
  return path && engine::FileUtil::WriteFileAtomic(*path, data);
}

std::string StorageManager::ReadNow(const std::string& file, const std::string& defaultData) {
  auto text = TryReadNow(file);
  // An empty file is a find and gives empty text, not defaultData.
  return text ? *text : defaultData;
}

std::optional<std::string> StorageManager::TryReadNow(const std::string& file) {
  if (!IsSafeName(file)) return std::nullopt;
  return ReadSafeNow(file);
}

// Looks in the writable root only, with no packaged fallback. A file that fails the link or size
// test stays where it is, unlike in the text reads.
std::optional<std::vector<uint8_t>> StorageManager::ReadBytesNow(const std::string& file, size_t maxBytes) {
  if (!IsSafeName(file)) return std::nullopt;
  const std::string path = ExternalLocation() + file;
  if (!IsRegularFile(path) || !Confined(file)) return std::nullopt;
  // Sized first: a sparse file claims gigabytes it never stored.
  if (const uint64_t size = engine::FileUtil::FileSize(path).value_or(0); size > maxBytes) {
    engine::Log::Warning("StorageManager: " + path + " is " + std::to_string(size) + " bytes, past the " +
                         std::to_string(maxBytes) + " it may hold; not read");
    return std::nullopt;
  }
  // The limit is passed again so that the read stays bounded if the file has grown since it was
  // sized.
  auto text = engine::FileUtil::ReadFile(path, maxBytes);
  if (!text) {
    engine::Log::Error("StorageManager: cannot read " + path);
    return std::nullopt;
  }
  return std::vector<uint8_t>(text->begin(), text->end());
}

std::shared_ptr<ReadOperation> StorageManager::Read(const std::string& file, const std::string& defaultData) {
  return std::make_shared<ReadOperation>(file, defaultData);
}

nlohmann::json StorageManager::ReadJsonNow(const std::string& file, const nlohmann::json& fallback) {
  auto text = TryReadNow(file);
  if (!text) return fallback;
  return ParseJson(file, *text, fallback);
}

nlohmann::json StorageManager::ParseJson(const std::string& file, const std::string& text,
                                         const nlohmann::json& fallback) {
  // An unsafe name does not stop the parse. It only means that there is no file to look for or to
  // set aside.
  const bool safe = UnsafeReason(file) == nullptr;
  const std::string path = safe ? ExternalLocation() + file : std::string();
  const bool onDisk = safe && IsRegularFile(path);
  // Empty text without a file is simply a missing file and gives the fallback without an error. An
  // empty file on disk goes on to the parser, as it is not valid JSON and should be set aside.
  if (text.empty() && !onDisk) return fallback;
  std::string why;
  if (auto parsed = engine::JsonFile::Parse(text, &why)) return std::move(*parsed);
  engine::Log::Error("StorageManager: " + Printable(file) + " is not valid JSON (" + why + "); using the default");
  // Packaged text that does not parse has no writable file behind it, so it is only logged.
  if (onDisk) MoveAside(file);
  return fallback;
}

bool StorageManager::MoveAside(const std::string& file) {
  if (!IsSafeName(file)) return false;
  const std::string path = ExternalLocation() + file;
  // Confined is not asked here, because SetAsideLink passes links that would fail it. The move
  // renames the link itself.
  if (!IsRegularFile(path)) return false;
  // Kept for a look later, out of the way of the next save; a newer bad
  // file replaces an older one.
  const std::string aside = path + ".corrupt";
  if (!engine::FileUtil::Move(path, aside)) return false;
  engine::Log::Warning("StorageManager: moved " + path + " to " + aside);
  return true;
}

bool StorageManager::MoveToResetBackup(const std::string& file) {
  if (!IsSafeName(file)) return false;
  const std::string path = ExternalLocation() + file;
  if (!IsRegularFile(path)) return false;
  // The target is checked too: a link in place of the backup folder would otherwise carry the file
  // out of the writable root.
  const auto kept = Confined(ResetBackupFolder + file);
  if (!kept || !engine::FileUtil::Move(path, *kept)) return false;
  engine::Log::Info("StorageManager: the reset moved " + path + " to " + *kept);
  return true;
}

void StorageManager::MoveEverythingToResetBackup() {
  // ListFiles gives full paths, so each is cut to the bare name that MoveToResetBackup accepts. A
  // file that cannot be moved does not stop the others.
  for (const std::string& f : engine::FileUtil::ListFiles(ExternalLocation()))
    MoveToResetBackup(fs::path(f).filename().string());
}

// Moves the whole tree and keeps its layout: with stamp 100, "rooms/a.json" goes to
// "erased-100/rooms/a.json" inside the backup folder. Returns that new folder relative to the
// root, with a trailing slash, or an empty string when no file was moved.
std::string StorageManager::MoveAllToResetBackup(long long stamp) {
  const fs::path root(ExternalLocation());
  const fs::path backups = fs::path(ResetBackupFolder).parent_path();  // "ResetBackup"
  // If erased-100 is taken, the loop below tries erased-100-2, then erased-100-3, and so on.
  std::string folder = std::string(ResetBackupFolder) + "erased-" + std::to_string(stamp);
  // Two resets within a second each keep their own folder.
  for (int n = 2; engine::FileUtil::IsDirectory((root / folder).string()); ++n)
    folder = std::string(ResetBackupFolder) + "erased-" + std::to_string(stamp) + "-" + std::to_string(n);
  // Collected first and moved afterwards, since the target lies under the same root and the walk
  // should not run over files while they move.
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    // Each entry has its own error code, so a failed query on one file does not end the walk. An
    // error in ec does end it, and the files found so far are still moved.
    std::error_code fec;
    if (it->is_directory(fec) && it->path().lexically_relative(root) == backups) {
      it.disable_recursion_pending();  // what the resets kept stays kept
      continue;
    }
    if (it->is_regular_file(fec)) files.push_back(it->path());
  }
  int moved = 0;
  for (const fs::path& f : files) {
    const fs::path to = root / folder / f.lexically_relative(root);
    engine::FileUtil::CreateDirectories(to.parent_path().string());
    if (engine::FileUtil::Move(f.string(), to.string())) ++moved;
    else engine::Log::Error("StorageManager: the reset could not move " + f.string() + " aside");
  }
  if (moved == 0) return "";
  engine::Log::Info("StorageManager: the reset moved " + std::to_string(moved) + " files to " + (root / folder).string());
  return folder + "/";
}

bool StorageManager::IsFileExist(const std::string& path) {
  if (IsAbsolute(path) && path.find('\0') == std::string::npos) {
    if (engine::FileUtil::IsInside(ExternalLocation(), path) || engine::FileUtil::IsInside(InternalLocation(), path))
      return IsRegularFile(path);
    engine::Log::Warning("StorageManager: refusing path \"" + path + "\" (outside the storage roots)");
    return false;
  }
  if (!IsSafeName(path)) return false;
  // Either root will do. Text that exists only as a packaged resource is not seen here, though
  // TryReadNow can return it.
  return IsRegularFile(InternalLocation() + path) || IsRegularFile(ExternalLocation() + path);
}

bool StorageManager::Delete(const std::string& filePath) {
  auto path = ResolveWritable(filePath);
  // A folder gives false and is left alone; the EraseEverything overload that takes a path is the
  // one for folders.
  if (!path || !IsRegularFile(*path)) return false;
  return engine::FileUtil::Remove(*path);
}

void StorageManager::EraseEverything() {
  for (const std::string& f : engine::FileUtil::ListFiles(ExternalLocation())) engine::FileUtil::Remove(f);
}

void StorageManager::EraseEverything(const std::string& path) {
  auto folder = ResolveWritable(path);
  if (!folder || !engine::FileUtil::IsDirectory(*folder)) return;
  // Files at every depth are listed before the first is removed, so the walk does not run over a
  // changing tree. The folders themselves stay.
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (it->is_regular_file(fec)) files.push_back(it->path().string());
  }
  for (const std::string& f : files) engine::FileUtil::Remove(f);
}

// One file still counts as empty: 0 or 1 gives true, 2 gives false.
bool StorageManager::IsStorageEmpty() { return engine::FileUtil::ListFiles(ExternalLocation()).size() < 2; }

void StorageManager::TouchPath(const std::string& path) {
  auto full = ResolveWritable(path);
  if (!full) return;
  const size_t slash = full->find_last_of('/');
  if (slash == std::string::npos) return;
  // What follows the last slash is taken as a file name and not created: "rooms/a.json" makes
  // "rooms", and "rooms/a/" makes "rooms/a".
  engine::FileUtil::CreateDirectories(full->substr(0, slash + 1));
}

std::vector<std::string> StorageManager::ListFiles(const std::string& folder) {
  if (IsAbsolute(folder) && folder.find('\0') == std::string::npos) {
    if (engine::FileUtil::IsInside(ExternalLocation(), folder) || engine::FileUtil::IsInside(InternalLocation(), folder))
      return engine::FileUtil::ListFiles(folder);
    engine::Log::Warning("StorageManager: refusing folder \"" + folder + "\" (outside the storage roots)");
    return {};
  }
  // A relative folder means the writable root alone, while an absolute one above may lie in either
  // root.
  if (!IsSafeName(folder) || !Confined(folder)) return {};
  return engine::FileUtil::ListFiles(ExternalLocation() + folder);
}

void StorageManager::Init(const std::string& storageLocation) {
  EnsureResetHook();
  g_external = WithSlash(storageLocation);
  // An empty location returns to the platform's folder and creates nothing.
  if (!g_external.empty()) engine::FileUtil::CreateDirectories(g_external);
}

void StorageManager::SetPackagedLocation(const std::string& location) {
  EnsureResetHook();
  // No folder is created, as the packaged root is only read and may be a URI.
  g_packaged = WithSlash(location);
}

std::optional<std::string> StorageManager::GetFullPath(const std::string& file) {
  if (!IsSafeName(file)) return std::nullopt;
  const std::string ext = ExternalLocation() + file;
  // The writable copy wins over the packaged one. If a link takes it out of the root, the answer
  // is none, without a look at the packaged file.
  if (IsRegularFile(ext)) return Confined(file);
  const std::string in = InternalLocation() + file;
  if (IsRegularFile(in)) return in;
  engine::Log::Warning(in + " Doesn't exist");
  return std::nullopt;
}

std::string StorageManager::GetNewFileName(const std::string& prepend, const std::string& append) {
  std::string name;
  int n = 0;
  do {
    const int previous = n;
    // The counter is kept in PlayerPrefs and saved before its number is used, so names do not
    // repeat between runs. From 4, with "photo_" and ".png", the first try is "photo_5.png", then
    // "photo_6.png" if that exists.
    n = engine::PlayerPrefs::IncrementInt("lastGeneratedIndex");
    engine::PlayerPrefs::Save();
    // A counter that no longer moves gives its last number again. The first pass tries that
    // number; the second sees no change and leaves with a name already known to exist.
    if (n == previous) break;  // the counter is spent
    name = prepend + std::to_string(n) + append;
  } while (IsFileExist(name));
  if (!IsFileExist(name)) return name;
  // A spent counter: a suffix after its last number, still never reused.
  for (int k = 1;; ++k) {
    name = prepend + std::to_string(n) + "_" + std::to_string(k) + append;
    if (!IsFileExist(name)) return name;
  }
}

}  // namespace Game::Foundation
