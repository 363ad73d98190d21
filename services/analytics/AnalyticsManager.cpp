/*
 * Turns game events into cleaned names with typed parameters for the analytics service, and runs
 * the start-up that brings remote settings into PluginManager. A Builder collects one event, and
 * Send hands it to the installed sender or, without one, to Service(). Start-up is the coroutine
 * Run: dependency check, defaults, fetch, then activation, each waiting on an Answers record that
 * the service callbacks fill. Its co_returns all follow ApplyDefaults or SetRemoteConfigData,
 * which set IsRemoteConfigInitialised. Sender and service are process-wide statics. The recording
 * service at the end calls back, when it answers, within the call itself.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Services {

namespace {
// The world's reset hook clears only the service slot, so a sender stays installed until SetSender
// replaces it.
std::function<void(const AnalyticsManager::Event&)>& Sender() {
  static std::function<void(const AnalyticsManager::Event&)> sender;
  return sender;
}

std::shared_ptr<AnalyticsService>& ServiceSlot() {
  static std::shared_ptr<AnalyticsService> service;
  static bool hooked = false;
  // Registers the hook on the first access only. When it runs, its own call to ServiceSlot finds
  // hooked already true and adds no second one; the emptied slot is refilled by the next Service()
  // call.
  if (!hooked) {
    hooked = true;
    // A fresh world is a fresh run: the stand-in starts over.
    engine::World::Get().AddResetHook([] { ServiceSlot().reset(); });
  }
  return service;
}

// Strings go through the JSON library, so quotes and control characters inside them come out
// escaped; numbers are written bare.
std::string ValueJson(const AnalyticsManager::Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return nlohmann::json(*s).dump();
  return AnalyticsManager::ValueText(v);
}

const char* SourceName(ValueSource s) {
  switch (s) {
    case ValueSource::StaticValue: return "Static";
    case ValueSource::DefaultValue: return "Default";
    case ValueSource::RemoteValue: return "Remote";
  }
  return "Static";
}

const char* DependencyName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

std::string Lower(std::string s) {
  // b and e close in from both ends, so text of blanks alone ends with b == e and gives an empty
  // string. The unsigned char casts matter because isspace and tolower are undefined for negative
  // char values.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  s = s.substr(b, e - b);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The answers of one run of the start, shared with the service's callbacks
// (which may outlive the routine).
struct Answers {
  bool dependenciesDone = false;
  DependencyStatus dependencies = DependencyStatus::UnavailableOther;
  bool defaultsDone = false;
  bool fetchDone = false;
  TaskOutcome fetch = TaskOutcome::Faulted;
  bool activateDone = false;
};

// Ends on the answer or at the deadline, whichever comes first, so a caller that cares must test
// the flag afterwards. Called at time 25, it gives up at 35. The lambda's copy of the pointer
// keeps the record alive while it waits.
engine::WaitAwaiter WaitFor(const std::shared_ptr<Answers>& a, bool Answers::*flag) {
  const double deadline = engine::Time::time() + AnalyticsManager::kAnswerTimeout;
  return engine::Wait::Until([a, flag, deadline] { return (*a).*flag || engine::Time::time() >= deadline; });
}

// In bytes. GetBoolValue cuts longer text to this size, while GetStringValue rejects it whole.
constexpr size_t kMaxRemoteText = 1024;
}  // namespace

std::string AnalyticsManager::ValueText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  // Default stream formatting keeps six significant digits: 0.25 stays 0.25, but 1234567.0 becomes
  // 1.23457e+06.
  std::ostringstream out;
  out << std::get<double>(v);
  return out.str();
}

// Trims all whitespace at the ends, but inside only the space character changes, one underscore
// for each: " Palette  Open " with two inner spaces gives Palette__Open. Letter case is kept.
std::string AnalyticsManager::CleanName(const std::string& name) {
  size_t b = 0, e = name.size();
  while (b < e && std::isspace(static_cast<unsigned char>(name[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(name[e - 1]))) --e;
  std::string out = name.substr(b, e - b);
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

std::string AnalyticsManager::Describe(const Event& e) {
  std::string line = "Analytics: " + e.name + " {";
  for (size_t i = 0; i < e.parameters.size(); ++i) {
    if (i) line += ", ";
    line += nlohmann::json(e.parameters[i].name).dump() + ": " + ValueJson(e.parameters[i].value);
  }
  return line + "}";
}

void AnalyticsManager::SetSender(std::function<void(const Event&)> sender) { Sender() = std::move(sender); }

// Fills an empty slot on demand, so SetService(nullptr) brings back a new recording service. The
// slot owns a share of the object, and the reference should not be kept past a SetService call or
// a world reset.
AnalyticsService& AnalyticsManager::Service() {
  std::shared_ptr<AnalyticsService>& slot = ServiceSlot();
  if (!slot) slot = std::make_shared<RecordingAnalyticsService>();
  return *slot;
}

void AnalyticsManager::SetService(std::shared_ptr<AnalyticsService> service) { ServiceSlot() = std::move(service); }

// --- events ----------------------------------------------------------------------------------

AnalyticsManager::Builder::Builder(const std::string& eventName) : name_(CleanName(eventName)) {}

// The Add overloads end up here, so the spent check and name cleaning live in one place. Names are
// not checked for duplicates: adding the same one twice sends two entries.
AnalyticsManager::Builder& AnalyticsManager::Builder::Append(const std::string& paramName, Value value) {
  if (sent_) {
    engine::Log::Warning("Analytics: event " + name_ + " was already sent, parameter " + paramName + " dropped");
    return *this;
  }
  Parameter p{CleanName(paramName), std::move(value)};
  engine::Log::Info(p.name + "," + ValueText(p.value));
  parameters_.push_back(std::move(p));
  return *this;
}

AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, const std::string& value) {
  return Append(paramName, value);
}
// Constructing a std::string from a null pointer is undefined, so null is turned into empty text
// here.
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, const char* value) {
  return Append(paramName, std::string(value ? value : ""));
}
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, int64_t value) {
  return Append(paramName, value);
}
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, double value) {
  return Append(paramName, value);
}

void AnalyticsManager::Builder::Send() {
  if (sent_) {
    engine::Log::Warning("Analytics: event " + name_ + " was already sent");
    return;
  }
  // Set before delivery, so a sender that reaches back into this builder cannot send the event
  // twice.
  sent_ = true;
  Event e{name_, std::move(parameters_)};
  // A moved-from vector has unspecified contents; clearing it makes parameters() reliably empty
  // after a send. name_ was copied instead, because later warnings still print it.
  parameters_.clear();
  if (Sender()) Sender()(e);
  else Service().LogEvent(e.name, e.parameters);
}

// --- remote configuration ----------------------------------------------------------------------

bool AnalyticsManager::GetBoolValue(const std::string& key, bool fallback) {
  const RemoteValue v = Service().GetValue(key);
  engine::Log::Info(std::string("The Source of value is ") + SourceName(v.source));
  // " TRUE " is trimmed and lowered to "true". Empty text reads as false even when fallback is
  // true; the fallback serves only unrecognised text such as "yes".
  const std::string t = Lower(v.text.substr(0, kMaxRemoteText));
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0" || t.empty()) return false;
  engine::Log::Warning("Remote configuration: \"" + key + "\" is not a flag, " + (fallback ? "true" : "false") +
                       " is used");
  return fallback;
}

std::string AnalyticsManager::GetStringValue(const std::string& key, const std::string& fallback) {
  const RemoteValue v = Service().GetValue(key);
  if (v.text.empty()) return fallback;
  if (v.text.size() > kMaxRemoteText) {
    engine::Log::Warning("Remote configuration: \"" + key + "\" is too long, the default is used");
    return fallback;
  }
  return v.text;
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  engine::Log::Info("User Property : " + name + " Property :" + value);
  try {
    Service().SetUserProperty(name, value);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("User Property failed: ") + e.what());
  }
}

// Values are written first and the flag last, so code that waits for the flag finds them in place.
// The flag sits after the handlers, so an exception from reading a value or sending the event
// cannot leave waiters stuck.
void AnalyticsManager::SetRemoteConfigData() {
  PluginManager* pm = PluginManager::Instance();
  try {
    pm->IsCountryRussia = GetBoolValue(RemoteConfigKeys::CountryRussia, RemoteConfigKeys::CountryRussiaDefault);
    pm->UnderConstructionValue =
        GetStringValue(RemoteConfigKeys::UnderConstruction, RemoteConfigKeys::UnderConstructionDefault);
    Builder(EventName::Country).Add(ParameterName::Category_01, pm->IsCountryRussia ? "Russia" : "Other").Send();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Remote configuration could not be applied: ") + e.what());
  } catch (...) {
    engine::Log::Error("Remote configuration could not be applied");
  }
  pm->IsRemoteConfigInitialised = true;
}

void AnalyticsManager::ApplyDefaults(const std::string& why) {
  PluginManager* pm = PluginManager::Instance();
  pm->IsCountryRussia = RemoteConfigKeys::CountryRussiaDefault;
  pm->UnderConstructionValue = RemoteConfigKeys::UnderConstructionDefault;
  pm->IsRemoteConfigInitialised = true;
  engine::Log::Info("Remote configuration: " + why + ", the defaults are used");
}

engine::Routine AnalyticsManager::Init() {
  // Run sets IsReady once the dependencies are available, whatever the fetch then brings. A
  // repeated Init therefore does nothing after that point, but tries again after a failed check.
  if (IsReady) co_return;
  co_await Run();
}

// Skips the IsReady test on purpose of running everything again. Run continues as a separate
// coroutine on host, so this routine ends without its result; with a null host only the frame
// passes. Run writes to this module, which must outlive it.
engine::Routine AnalyticsManager::ReInit(engine::Component* host) {
  if (host) host->StartCoroutine(Run());
  co_await engine::Wait::NextFrame();
}

engine::Routine AnalyticsManager::Run() {
  // Each run has its own record, and the callbacks share ownership. An answer arriving after the
  // timeout writes to live memory and cannot be mistaken for an answer to a later run.
  auto answers = std::make_shared<Answers>();
  AnalyticsService& service = Service();
  service.CheckAndFixDependencies([answers](DependencyStatus s) {
    answers->dependencies = s;
    answers->dependenciesDone = true;
  });
  {
    auto wait = WaitFor(answers, &Answers::dependenciesDone);
    co_await wait;
  }
  if (!answers->dependenciesDone) {
    ApplyDefaults("the analytics service did not answer");
    co_return;
  }
  if (answers->dependencies != DependencyStatus::Available) {
    engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                       DependencyName(answers->dependencies));
    ApplyDefaults("the analytics service is unavailable");
    co_return;
  }
  IsReady = true;

  // The service is looked up again after each wait, since SetService or a world reset may have
  // replaced the object behind the earlier reference.
  Service().SetDefaults({{RemoteConfigKeys::CountryRussia, RemoteConfigKeys::CountryRussiaDefault ? "true" : "false"},
                         {RemoteConfigKeys::UnderConstruction, RemoteConfigKeys::UnderConstructionDefault}},
                        [answers] { answers->defaultsDone = true; });
  {
    // A timeout here does not end the run; the fetch is tried regardless. With four waits of up to
    // 10 seconds each, a slow service can hold the start for about 40 seconds.
    auto wait = WaitFor(answers, &Answers::defaultsDone);
    co_await wait;
  }
  engine::Log::Info("RemoteConfig configured and ready!");

  engine::Log::Info("Fetching data...");
  Service().Fetch(0, [answers](TaskOutcome o) {
    answers->fetch = o;
    answers->fetchDone = true;
  });
  {
    auto wait = WaitFor(answers, &Answers::fetchDone);
    co_await wait;
  }
  if (!answers->fetchDone) {
    ApplyDefaults("the fetch did not finish");
    co_return;
  }
  // The outcome only selects a log line. What happens next depends on the status from LastFetch:
  // the recording service's initial settings report Faulted here, then Failure with reason Error,
  // which leads to the defaults.
  if (answers->fetch == TaskOutcome::Canceled) engine::Log::Info("Fetch canceled.");
  else if (answers->fetch == TaskOutcome::Faulted) engine::Log::Info("Fetch encountered an error.");
  else engine::Log::Info("Fetch completed successfully!");

  const FetchInfo info = Service().LastFetch();
  switch (info.status) {
    case LastFetchStatus::Success: {
      // Fetched values take effect only once activated, so this must come before
      // SetRemoteConfigData reads them.
      Service().Activate([answers] { answers->activateDone = true; });
      auto wait = WaitFor(answers, &Answers::activateDone);
      co_await wait;
      engine::Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime + ").");
      SetRemoteConfigData();
      co_return;
    }
    case LastFetchStatus::Failure:
      if (info.reason == FetchFailureReason::Throttled)
        engine::Log::Info("Fetch throttled until " + info.throttledEndTime);
      else if (info.reason == FetchFailureReason::Error)
        engine::Log::Info("Fetch failed for unknown reason");
      ApplyDefaults("the fetch failed");
      co_return;
    case LastFetchStatus::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      ApplyDefaults("the fetch is still pending");
      co_return;
  }
}

// --- the stand-in service --------------------------------------------------------------------

void RecordingAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  calls.push_back("CheckAndFixDependencies");
  // With answer set to false the call is recorded but done never runs, which drives Run into its
  // timeout path.
  if (answer && done) done(dependencies);
}

void RecordingAnalyticsService::SetDefaults(const std::map<std::string, std::string>& defaults,
                                            std::function<void()> done) {
  calls.push_back("SetDefaults");
  defaults_ = defaults;
  if (done) done();
}

void RecordingAnalyticsService::Fetch(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) {
  calls.push_back("Fetch " + AnalyticsManager::ValueText(cacheExpirationSeconds));
  // Success is taken from fetchInfo, not from fetchOutcome, so set both to imitate a good fetch. A
  // failed fetch clears the mark left by an earlier one.
  fetched_ = fetchInfo.status == LastFetchStatus::Success;
  if (done) done(fetchOutcome);
}

void RecordingAnalyticsService::Activate(std::function<void()> done) {
  calls.push_back("Activate");
  // Without a successful fetch the previously activated values stay in use, and done is still
  // called.
  if (fetched_) active_ = serverValues;
  if (done) done();
}

RemoteValue RecordingAnalyticsService::GetValue(const std::string& key) const {
  if (throwOnGet) throw std::runtime_error("remote configuration is not available");
  // Activated values win over defaults. A key found in neither gives empty text marked
  // StaticValue.
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
  return {"", ValueSource::StaticValue};
}

void RecordingAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  events.emplace_back(name, parameters);
  if (logEvents) engine::Log::Info(AnalyticsManager::Describe({name, parameters}));
}

void RecordingAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties[name] = value;
}

}  // namespace Game::Services
