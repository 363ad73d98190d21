/*
 * Writes each message to stderr, to an optional file and to the registered sinks, in that order.
 * One process-wide state holds the outputs, and its recursive lock is held for the whole of a
 * write, so lines from different threads do not mix. LogCapture is a sink that stores messages
 * until it is destroyed.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct Sink {
  int id;
  std::function<void(LogLevel, const std::string&)> fn;
};

// Function-local so that logging from other static initialisers or
// destructors still finds a live state.
struct LogState {
  // Recursive: a sink may itself log (or add/remove sinks) while we dispatch.
  std::recursive_mutex mutex;
  std::vector<Sink> sinks;
  // Ids are not reused, so Write can tell a removed sink from a newer one.
  int nextId = 1;
  bool console = true;
  // Owned here; SetFile opens and closes it.
  std::FILE* file = nullptr;
};

LogState& State() {
  static LogState* s = new LogState();  // never freed: usable during exit
  return *s;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[I] ";
    case LogLevel::Warning: return "[W] ";
    case LogLevel::Error: return "[E] ";
  }
  return "[?] ";
}

}  // namespace

// Sinks run on the logging thread with the lock held, so a slow one holds up other threads that
// log. A sink that logs on every message would recurse without end.
void Log::Write(LogLevel level, const std::string& msg) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  const char* prefix = Prefix(level);
  if (s.console) {
    std::fputs(prefix, stderr);
    std::fputs(msg.c_str(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fputs(prefix, s.file);
    std::fputs(msg.c_str(), s.file);
    std::fputc('\n', s.file);
    // A crash must not eat the last lines.
    std::fflush(s.file);
  }
  // Copy: a sink may add or remove sinks while we iterate; skip any removed.
  std::vector<Sink> sinks = s.sinks;
  for (auto& sink : sinks) {
    // Looked up in the current list, not the copy. A sink added during dispatch first hears the
    // next message.
    bool live = std::any_of(s.sinks.begin(), s.sinks.end(), [&](const Sink& k) { return k.id == sink.id; });
    if (live) sink.fn(level, msg);
  }
}

void Log::Info(const std::string& msg) { Write(LogLevel::Info, msg); }
void Log::Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
void Log::Error(const std::string& msg) { Write(LogLevel::Error, msg); }

int Log::AddSink(std::function<void(LogLevel, const std::string&)> sink) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  int id = s.nextId++;
  s.sinks.push_back({id, std::move(sink)});
  return id;
}

// Waits for a write in progress on another thread, so once this returns the sink is no longer
// running there. An unknown id does nothing.
void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  std::erase_if(s.sinks, [id](const Sink& k) { return k.id == id; });
}

// Closes the old file before opening the new one, which is appended to. If opening fails, no file
// is in use.
void Log::SetFile(const std::string& path) {
  LogState& s = State();
  {
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (s.file) {
      std::fclose(s.file);
      s.file = nullptr;
    }
    if (path.empty()) return;
    s.file = std::fopen(path.c_str(), "a");
  }
  if (!s.file) Warning("Log: cannot open log file '" + path + "'; logging to the console only");
}

void Log::SetConsole(bool on) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.console = on;
}

// The sink holds this object's address, so the object must stay in place until its destructor
// removes the sink.
LogCapture::LogCapture() {
  id_ = Log::AddSink([this](LogLevel, const std::string& msg) { lines_.push_back(msg); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: "a a" counts once for "a".
int LogCapture::Count(const std::string& fragment) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
