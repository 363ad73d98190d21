#pragma once
// What the analytics and remote-configuration module needs of the service
// behind it. A device build plugs its SDK in here; this machine has none, so
// RecordingAnalyticsService stands in (it answers from its settings and keeps
// what it was sent). Every answer is delivered on the main thread.
#include <functional>
#include <map>

#include "services/analytics/AnalyticsParameter.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::inline Services {


enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
enum class TaskOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Unknown;
  std::string throttledEndTime;
  std::string fetchTime;
};

struct RemoteValue {
  std::string text;
  ValueSource source = ValueSource::StaticValue;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Defaults by key, as text ("true"/"false" for flags).
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) = 0;
  // A cache age of 0 always asks the server.
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(std::function<void()> done) = 0;
  // The activated value of a key (may throw when the service is broken).
  virtual RemoteValue GetValue(const std::string& key) const = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The stand-in service: answers at once from its settings and records every
// call. On this machine there is no server, so by default a fetch fails and
// the defaults stay.
class RecordingAnalyticsService : public AnalyticsService {
 public:
  // Settings (what the next calls answer).
  DependencyStatus dependencies = DependencyStatus::Available;
  TaskOutcome fetchOutcome = TaskOutcome::Faulted;
  FetchInfo fetchInfo{LastFetchStatus::Failure, FetchFailureReason::Error, "", ""};
  std::map<std::string, std::string> serverValues;  // activated on success
  bool throwOnGet = false;
  bool answer = true;  // false: never answers the dependency check
  bool logEvents = true;  // sent events also become log lines

  // What it was sent.
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> events;
  std::map<std::string, std::string> userProperties;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) override;
  FetchInfo LastFetch() const override { return fetchInfo; }
  void Activate(std::function<void()> done) override;
  RemoteValue GetValue(const std::string& key) const override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
  bool fetched_ = false;
};

}  // namespace Game::Services