#include "engine/platform/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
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

}  // namespace

std::string detail::WriteFileAtomicQuiet(const std::string& path, std::string_view bytes) {
  if (path.empty()) return "empty path";
  const fs::path target(path);
  const fs::path parent = target.parent_path();
  std::error_code ec;
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return "cannot create folder " + parent.string() + ": " + ec.message();
  }
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

std::optional<std::string> FileUtil::ReadFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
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
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code dec;
  if (fs::is_directory(path, dec)) return true;
  Log::Error("Cannot create folder '" + path + "': " + (ec ? ec.message() : "a file is in the way"));
  return false;
}

bool FileUtil::Remove(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::remove(path, ec);
  if (!ec) return true;
  Log::Warning("Cannot remove '" + path + "': " + ec.message());
  return false;
}

bool FileUtil::RemoveAll(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::remove_all(path, ec);
  if (!ec) return true;
  Log::Warning("Cannot remove '" + path + "': " + ec.message());
  return false;
}

std::vector<std::string> FileUtil::ListFiles(const std::string& dir) {
  std::vector<std::string> out;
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
  const fs::path n = Normal(p);
  auto ri = r.begin(), ni = n.begin();
  for (; ri != r.end(); ++ri, ++ni)
    if (ni == n.end() || *ri != *ni) return false;
  return true;
}

}  // namespace engine
