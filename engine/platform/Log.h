#pragma once
// Log output with sinks. Everything goes to stderr (or the --log file) and to
// every registered sink, one line per message, so tests can read what was said.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(const std::string& msg);
void Warning(const std::string& msg);
void Error(const std::string& msg);
void Write(LogLevel level, const std::string& msg);
// A sink gets (level, message). Returns an id for removal.
int AddSink(std::function<void(LogLevel, const std::string&)> sink);
void RemoveSink(int id);
// Also append every line to this file (the driver's --log). Empty: stop.
void SetFile(const std::string& path);
// Silence stderr (tests keep it on; benchmarks turn it off).
void SetConsole(bool on);
}  // namespace Log

// Captures log lines for the life of the object (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace engine
