#pragma once
// The feedback a parent types, with a short report of the app and the device
// appended, posted as the form field "message" to the maker's feedback page.
// The upload runs on a host component (the game manager), so it outlives the
// form; its result is only logged.
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace Game::inline Services {

struct DeviceReport {
  std::string productName, appVersion, deviceModel, deviceType, operatingSystem, processorType, graphicsDeviceName;
  int systemMemoryMB = 0;
  int graphicsMemoryMB = 0;

  // This machine's facts.
  static DeviceReport Current();
  // The report as appended to the message, in its fixed order.
  std::string Text() const;
};

struct FeedbackSender {
  static constexpr const char* kField = "message";
  static constexpr size_t kMaxMessage = 4000;

  // The typed text (trimmed to a sane length) followed by the report.
  static std::string BuildMessage(const std::string& text, const DeviceReport& report);
  // Posts the text with this device's report on `host`; an empty text logs
  // "***** feedback is empty *****" and sends nothing. False when nothing
  // was sent.
  static bool Send(const std::string& text, engine::Component* host);

 private:
  static engine::Routine Request(std::string url, std::string message);
};

}  // namespace Game::Services