#pragma once
// Analytics events. Until the analytics service is wired in, every sent event
// becomes one log line:
//
//   Analytics: Time_Played {"Session_Time": "< 10 minutes"}
//
// Usual use, one expression:
//   AnalyticsManager::Builder(EventName::Interaction)
//       .Add(ParameterName::Interaction, "Drop").Add(ParameterName::Entity, name).Send();
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game {

class AnalyticsManager {
 public:
  using Value = std::variant<std::string, int64_t, double>;
  struct Parameter {
    std::string name;
    Value value;
  };
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };

  // One event being built. It sends once: after Send it is spent and
  // further Add or Send calls are ignored (with a log line).
  class Builder {
   public:
    explicit Builder(const std::string& eventName);
    Builder& Add(const std::string& paramName, const std::string& value);
    Builder& Add(const std::string& paramName, const char* value);
    Builder& Add(const std::string& paramName, int64_t value);
    Builder& Add(const std::string& paramName, int value) { return Add(paramName, static_cast<int64_t>(value)); }
    Builder& Add(const std::string& paramName, double value);
    void Send();

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }

   private:
    Builder& Append(const std::string& paramName, Value value);
    std::string name_;
    std::vector<Parameter> parameters_;
    bool sent_ = false;
  };

  // Trimmed, with every inner blank turned into "_".
  static std::string CleanName(const std::string& name);
  // The log line an event becomes (without the log level).
  static std::string Describe(const Event& e);

  // Where sent events go; by default the log line above. The analytics
  // service replaces this when it is ready. An empty function restores it.
  static void SetSender(std::function<void(const Event&)> sender);
};

}  // namespace Game
