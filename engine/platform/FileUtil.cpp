#include "engine/platform/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/detail/AtomicWrite.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Writes everything, retrying short writes and signals.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// So the rename itself survives a power cut. Best effort: some file systems
// refuse fsync on folders.
void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Lexically normal, absolute, and without a trailing empty element, so that
// "/a/b/" and "/a/b" compare equal.
fs::path Normal(const fs::path& p) {
  std::error_code ec;
  fs::path abs = p.is_absolute() ? p : fs::absolute(p, ec);
  if (ec) abs = p;
  fs::path n = abs.lexically_normal();
  if (!n.empty() && n.filename().empty()) n = n.parent_path();
  return n;
}

bool Below(const fs::path& r, const fs::path& n) {
  auto ri = r.begin(), ni = n.begin();
  for (; ri != r.end(); ++ri, ++ni)
    if (ni == n.end() || *ri != *ni) return false;
  return true;
}

// Where `path` really leads: every link on the way followed, the part that
// does not exist yet appended as written. None when a link on the way leads
// nowhere (a write through it would create its target wherever it points).
std::optional<fs::path> Resolved(const fs::path& path) {
  const fs::path n = Normal(path);
  std::error_code ec;
  fs::path prefix;
  for (const fs::path& part : n) {
    prefix /= part;
    const fs::file_status st = fs::symlink_status(prefix, ec);
    if (ec || st.type() == fs::file_type::not_found) break;
    if (st.type() == fs::file_type::symlink) {
      (void)fs::canonical(prefix, ec);
      if (ec) return std::nullopt;
    }
  }
  ec.clear();
  fs::path real = fs::weakly_canonical(n, ec);
  if (ec) return std::nullopt;
  return Normal(real);
}

// Null when `path` may be used, else why not. Quiet: the HTTP worker calls it.
const char* DataFolderEscape(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string data = Paths::persistentDataPath();
  if (data.empty() || !Below(Normal(fs::path(data)), Normal(fs::path(path)))) return nullptr;
  if (FileUtil::IsConfined(data, path)) return nullptr;
  return "a link takes it out of the data folder";
}

}  // namespace

std::string detail::WriteFileAtomicQuiet(const std::string& path, std::string_view bytes) {
  if (path.empty()) return "empty path";
  // Checked before any folder is made: a linked folder would take those out too.
  if (const char* why = DataFolderEscape(path)) return why;
  const fs::path target(path);
  const fs::path parent = target.parent_path();
  std::error_code ec;
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return "cannot create folder " + parent.string() + ": " + ec.message();
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "the file is a link";
  // Made afresh and never through a link: a stale one (a crash mid-save, or
  // something planted) is removed first; unlink removes a link, not its target.
  const std::string tmp = path + ".tmp";
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), flags, 0644);
  if (fd < 0) return Errno("cannot create temporary file");
  std::string err;
  if (!WriteAll(fd, bytes.data(), bytes.size())) err = Errno("write failed");
  else if (::fsync(fd) != 0) err = Errno("fsync failed");
  if (::close(fd) != 0 && err.empty()) err = Errno("close failed");
  if (err.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) err = Errno("rename failed");
  if (!err.empty()) {
    ::unlink(tmp.c_str());
    return err;
  }
  SyncFolder(parent);
  return {};
}

std::optional<std::string> FileUtil::ReadFile(const std::string& path, size_t maxBytes) {
  if (path.empty() || !StaysInDataFolder(path)) return std::nullopt;
  // Not blocking: a pipe planted under the name would hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size > maxBytes) {
    ::close(fd);
    Log::Warning("Not reading '" + path + "': " + std::to_string(size) + " bytes, past the " +
                 std::to_string(maxBytes) + " it may hold");
    return std::nullopt;
  }
  std::string data(static_cast<size_t>(size), '\0');
  size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;  // it shrank while being read
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  return data;
}

std::optional<uint64_t> FileUtil::FileSize(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

bool FileUtil::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string err = detail::WriteFileAtomicQuiet(path, bytes);
  if (err.empty()) return true;
  Log::Error("Cannot write '" + path + "': " + err);
  return false;
}

bool FileUtil::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileUtil::Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool FileUtil::IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool FileUtil::CreateDirectories(const std::string& path) {
  if (path.empty() || !StaysInDataFolder(path)) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code dec;
  if (fs::is_directory(path, dec)) return true;
  Log::Error("Cannot create folder '" + path + "': " + (ec ? ec.message() : "a file is in the way"));
  return false;
}

bool FileUtil::Remove(const std::string& path) {
  if (path.empty() || !StaysInDataFolder(fs::path(path).parent_path().string())) return false;
  std::error_code ec;
  fs::remove(path, ec);
  if (!ec) return true;
  Log::Warning("Cannot remove '" + path + "': " + ec.message());
  return false;
}

bool FileUtil::RemoveAll(const std::string& path) {
  if (path.empty() || !StaysInDataFolder(fs::path(path).parent_path().string())) return false;
  std::error_code ec;
  fs::remove_all(path, ec);
  if (!ec) return true;
  Log::Warning("Cannot remove '" + path + "': " + ec.message());
  return false;
}

std::vector<std::string> FileUtil::ListFiles(const std::string& dir) {
  std::vector<std::string> out;
  if (!StaysInDataFolder(dir)) return out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (it->is_regular_file(fec)) out.push_back(it->path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool FileUtil::Move(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (from.empty() || to.empty() || !fs::exists(from, ec)) {
    Log::Warning("Cannot move '" + from + "': it does not exist");
    return false;
  }
  // The file itself may be a link (rename moves the link, not its target);
  // the folders on either side may not lead out.
  if (!StaysInDataFolder(fs::path(from).parent_path().string()) || !StaysInDataFolder(to)) return false;
  fs::path parent = fs::path(to).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  ec.clear();
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec == std::errc::cross_device_link) {
    ec.clear();
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (!ec) {
      fs::remove_all(from, ec);
      return true;
    }
  }
  Log::Warning("Cannot move '" + from + "' to '" + to + "': " + ec.message());
  return false;
}

bool FileUtil::IsInside(const std::string& root, const std::string& path) {
  if (root.empty() || path.empty()) return false;
  const fs::path r = Normal(fs::path(root));
  fs::path p(path);
  if (p.is_relative()) p = r / p;
  return Below(r, Normal(p));
}

bool FileUtil::IsConfined(const std::string& root, const std::string& path) {
  if (root.empty() || path.empty()) return false;
  const std::optional<fs::path> r = Resolved(fs::path(root));
  fs::path p(path);
  if (p.is_relative()) p = fs::path(root) / p;
  const std::optional<fs::path> n = Resolved(p);
  return r && n && Below(*r, *n);
}

bool FileUtil::StaysInDataFolder(const std::string& path) {
  const char* why = DataFolderEscape(path);
  if (!why) return true;
  Log::Error("Refusing '" + path + "': " + why);
  return false;
}

}  // namespace engine
