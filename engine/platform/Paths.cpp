/*
 * Works out the folders for saved data, cache and packaged content. An override set by the caller
 * wins; otherwise the data and cache folders come from environment variables, and the content
 * folder from the build setting or the executable's location. The writable folders are created
 * when asked for, while content folders are only looked up. One mutex guards the overrides, and it
 * is not recursive, so it must be released before Ensure or a log call.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kAppFolder = "pelk-hospital";

// Read from the HTTP worker too (download targets), so guarded.
std::mutex g_mutex;
std::string g_dataDir;
std::string g_contentDir;

// Unset and empty variables look the same to callers.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// $XDG_<kind>_HOME/pelk-hospital, else $HOME/<fallback>/pelk-hospital, else
// the system temp folder so we still have somewhere to write.
std::string XdgFolder(const char* xdgVar, const char* homeRelative) {
  std::string xdg = Env(xdgVar);
  // A relative value is ignored, as the XDG convention asks; it would otherwise depend on the
  // working directory.
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / kAppFolder).string();
  std::string home = Env("HOME");
  if (!home.empty()) return (fs::path(home) / homeRelative / kAppFolder).string();
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  return (tmp / kAppFolder).string();
}

// A failure is logged but not returned, so callers still get the path and their own writes fail
// later.
void Ensure(const std::string& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  fs::create_directories(dir, ec);
  if (!ec) return;
  // Once per folder: callers ask for the path often.
  static std::string lastFailed;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only the latest failure is remembered; two failing folders asked for in turn are logged each
    // time.
    if (lastFailed == dir) return;
    lastFailed = dir;
  }
  // Logged after the lock is released, because a log sink may itself ask for a path.
  Log::Error("Cannot create folder '" + dir + "': " + ec.message());
}

// Follows the link Linux keeps to the running program; empty when it cannot be read.
std::string ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string DefaultContentDir() {
  std::error_code ec;
#ifdef PELK_CONTENT_DIR
  if (fs::is_directory(PELK_CONTENT_DIR, ec)) return PELK_CONTENT_DIR;
#endif
  std::string exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    fs::path nextToExe = fs::path(exeDir) / "content";
    if (fs::is_directory(nextToExe, ec)) return nextToExe.string();
  }
#ifdef PELK_CONTENT_DIR
  return PELK_CONTENT_DIR;
#else
  // Last resort, relative to the working directory and not checked for existence.
  return "content";
#endif
}

}  // namespace

void Paths::SetDataDir(const std::string& dir) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_dataDir = dir;
}

std::string Paths::persistentDataPath() {
  std::string dir;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    dir = g_dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : g_dataDir;
  }
  // Outside the block above, since Ensure may lock g_mutex again.
  Ensure(dir);
  return dir;
}

void Paths::SetContentDir(const std::string& dir) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_contentDir = dir;
}

std::string Paths::contentDir() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Tested on each call, so an override set after the default was cached still takes effect.
    if (!g_contentDir.empty()) return g_contentDir;
  }
  // Cached: the executable and the build folder do not move while we run.
  static const std::string def = DefaultContentDir();
  return def;
}

std::string Paths::packagedDir() { return (fs::path(contentDir()) / "packaged").string(); }

std::string Paths::temporaryCachePath() {
  std::string dir;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // With the data folder set to /tmp/run this gives /tmp/run/Cache.
    dir = g_dataDir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : (fs::path(g_dataDir) / "Cache").string();
  }
  Ensure(dir);
  return dir;
}

}  // namespace engine
