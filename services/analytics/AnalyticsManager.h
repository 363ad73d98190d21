#pragma once
// Analytics events and remote configuration.
//
// Events: one expression,
//   AnalyticsManager::Builder(EventName::Interaction)
//       .Add(ParameterName::Interaction, "Drop").Add(ParameterName::Entity, name).Send();
// go to the analytics service (on this machine the recording stand-in, which
// writes each as one log line: Analytics: Time_Played {"Session_Time": "< 10 minutes"}).
//
// Remote configuration: Init (started by the plug-in core) checks the
// service, installs the defaults, fetches with no cache age, activates and
// copies the values into the plug-in core's flags. However that ends (a
// failed, throttled or pending fetch, a service that never answers, a value
// that cannot be read), the flags end up set and IsRemoteConfigInitialised
// true, so nothing that waits for it waits for ever.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsParameter.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"
#include "services/analytics/RemoteConfigKeys.h"
#include "services/plugin/Module.h"

namespace Game::inline Services {

class AnalyticsManager : public Module {
 public:
  using Value = AnalyticsParameter::Value;
  using Parameter = AnalyticsParameter;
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
  // A value as the log shows it (doubles in their default text form).
  static std::string ValueText(const Value& v);

  // Tests: take the sent events instead of the service. Empty restores it.
  static void SetSender(std::function<void(const Event&)> sender);

  // The service behind the module; the recording stand-in until replaced.
  static AnalyticsService& Service();
  static void SetService(std::shared_ptr<AnalyticsService> service);

  // Seconds a service answer may take before the defaults are applied.
  static constexpr double kAnswerTimeout = 10.0;

  // The module's start: the dependency check, then remote configuration.
  engine::Routine Init() override;
  // Runs the start again (the network came back); ends after a frame.
  engine::Routine ReInit(engine::Component* host);

  // The activated flag of a key, read defensively: "true"/"1" and
  // "false"/"0"/"" (any case); anything else is logged and reads as `fallback`.
  static bool GetBoolValue(const std::string& key, bool fallback = false);
  // The activated text of a key; `fallback` for an empty or oversized value.
  static std::string GetStringValue(const std::string& key, const std::string& fallback);
  static void SetUserProperty(const std::string& name, const std::string& value);

  // Copies the remote values into the plug-in core and sends "Country";
  // the flag is set however it ends.
  static void SetRemoteConfigData();
  // The defaults, without asking the service, and the flag.
  static void ApplyDefaults(const std::string& why);

 private:
  engine::Routine Run();
};

}  // namespace Game::Services