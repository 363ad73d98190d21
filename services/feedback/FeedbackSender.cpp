/*
 * Uploads a player's feedback text with a description of the machine appended. Send checks its
 * input, gathers a DeviceReport, joins the two and starts Request as a coroutine on the host
 * component, where the result of the upload is only logged.
 */
#include "services/feedback/FeedbackSender.h"

#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Component.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "services/plugin/ZembraPluginConfig.h"

namespace Game::inline Services {

namespace {
// A file that cannot be opened gives an empty string, which Current turns into "Unknown".
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  // Takes the first matching line, since the file repeats it for each processor: "model name :
  // Example 3000" yields "Example 3000".
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      const size_t colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
  return "Unknown";
}
}  // namespace

DeviceReport DeviceReport::Current() {
  DeviceReport r;
  r.productName = engine::Application::productName();
  r.appVersion = engine::Application::version();
  const std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  r.deviceModel = model.empty() ? "Unknown" : model;
  r.deviceType = "Desktop";
  utsname u{};
  // uname returns 0 on success; otherwise the engine's platform name stands in.
  r.operatingSystem = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : engine::Application::platform();
  r.systemMemoryMB = engine::Application::systemMemorySizeMB();
  r.processorType = CpuModel();
  // This and the memory size below are fixed entries, not measurements.
  r.graphicsDeviceName = "SDL renderer";
  r.graphicsMemoryMB = 0;
  return r;
}

std::string DeviceReport::Text() const {
  return "\n\n\nApp Name - " + productName + "\nApp version - " + appVersion + "\nDevice Model - " + deviceModel +
         "\nDevice Type - " + deviceType + "\nOperating System - " + operatingSystem + "\nSystem Memory Size - " +
         std::to_string(systemMemoryMB) + " MB\nProcessor Type - " + processorType + "\nGraphics Device Name - " +
         graphicsDeviceName + "\nGraphics Memory Size - " + std::to_string(graphicsMemoryMB) + " MB";
}

std::string FeedbackSender::BuildMessage(const std::string& text, const DeviceReport& report) {
  // The limit counts bytes of the player's text alone, so a long message never pushes out the
  // device report.
  return text.substr(0, kMaxMessage) + report.Text();
}

// True means the upload was started, not that it arrived.
bool FeedbackSender::Send(const std::string& text, engine::Component* host) {
  if (text.empty()) {
    engine::Log::Info("***** feedback is empty *****");
    return false;
  }
  if (!host) {
    engine::Log::Warning("Feedback: nothing to run the upload on; not sent");
    return false;
  }
  host->StartCoroutine(Request(ZembraPluginConfig::FEEDBACK_URL(), BuildMessage(text, DeviceReport::Current())));
  return true;
}

// Both strings are taken by value because the coroutine goes on after Send has returned and its
// temporaries are gone.
engine::Routine FeedbackSender::Request(std::string url, std::string message) {
  // The engine encodes the field (application/x-www-form-urlencoded).
  engine::HttpOp op = engine::Http::PostForm(url, {{kField, std::move(message)}});
  // There is no deadline here; the wait ends only when the engine marks the request done.
  auto done = engine::Wait::Until([op] { return op->isDone; });
  co_await done;
  // An empty error text means the status is logged instead, for example "HTTP 500".
  if (op->response.ok()) engine::Log::Info("Form upload complete!");
  else engine::Log::Warning("Feedback upload failed: " + (op->response.error.empty()
                                                              ? "HTTP " + std::to_string(op->response.status)
                                                              : op->response.error));
}

}  // namespace Game::Services
