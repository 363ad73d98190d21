/*
 * Checks once for an app update and starts it when one is available. Start launches
 * CheckForUpdate, which hands its result to StartImmediateUpdate; both wait for callbacks of
 * AppUpdateService through a shared Answer. The object destroys itself after a failed check, when
 * there is no update, or when the update ends as unknown, failed or canceled. The service slot
 * falls back to the recording service and is emptied on a world reset.
 */
#include "services/update/InAppUpdateManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Services {

namespace {
constexpr const char* kTag = "[InAppUpdateManager] ";

std::shared_ptr<AppUpdateService>& Slot() {
  static std::shared_ptr<AppUpdateService> service;
  static bool hooked = false;
  // One registration is enough, since the hook looks the slot up again each time it runs.
  if (!hooked) {
    hooked = true;
    engine::World::Get().AddResetHook([] { Slot().reset(); });
  }
  return service;
}

const char* AvailabilityName(UpdateAvailability a) {
  switch (a) {
    case UpdateAvailability::Unknown: return "Unknown";
    case UpdateAvailability::UpdateNotAvailable: return "UpdateNotAvailable";
    case UpdateAvailability::UpdateAvailable: return "UpdateAvailable";
    case UpdateAvailability::DeveloperTriggeredUpdateInProgress: return "DeveloperTriggeredUpdateInProgress";
  }
  // Reached only by a value outside the cases above, which an enum can hold after a cast.
  return "Unknown";
}

void SendStatus(const std::string& text) {
  AnalyticsManager::Builder(EventName::InAppUpdate).Add(ParameterName::Category_01, text).Send();
}
}  // namespace

void RecordingAppUpdateService::GetAppUpdateInfo(std::function<void(int, AppUpdateInfo)> done) {
  ++checks;
  if (done) done(checkError, info);
}

void RecordingAppUpdateService::StartUpdate(const AppUpdateInfo&, std::function<void(UpdateStatus, int)> done) {
  ++starts;
  if (done) done(finalStatus, updateError);
}

AppUpdateService& InAppUpdateManager::Service() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<RecordingAppUpdateService>();
  return *slot;
}

void InAppUpdateManager::SetService(std::shared_ptr<AppUpdateService> service) { Slot() = std::move(service); }

void InAppUpdateManager::Awake() {
  if (instance_) {
    // Start reads this flag and skips the check, so a second manager does not ask for the update
    // again.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  gameObject()->DontDestroyOnLoad();
}

void InAppUpdateManager::Start() {
  if (duplicate_) return;
  hasService_ = true;
  StartCoroutine(CheckForUpdate());
}

void InAppUpdateManager::OnDestroy() {
  hasService_ = false;
  // For a duplicate this test fails, and the live manager stays registered.
  if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine InAppUpdateManager::CheckForUpdate() {
  engine::Log::Info(std::string(kTag) + "Checking for updates...");
  co_await engine::Wait::Seconds(2);
  struct Answer {
    bool done = false;
    int error = 0;
    AppUpdateInfo info;
  };
  // Held by both the routine and the callback, so a late answer still writes to live memory even
  // if the routine is gone.
  auto answer = std::make_shared<Answer>();
  Service().GetAppUpdateInfo([answer](int error, AppUpdateInfo info) {
    answer->error = error;
    answer->info = info;
    answer->done = true;
  });
  auto wait = engine::Wait::Until([answer] { return answer->done; });
  co_await wait;
  if (answer->error != 0) {
    engine::Log::Error(std::string(kTag) + "Error checking for updates: " + std::to_string(answer->error));
    engine::Destroy(gameObject());
    co_return;
  }
  const AppUpdateInfo info = answer->info;
  engine::Log::Info(std::string(kTag) + "Update Availability: " + AvailabilityName(info.availability) +
                    ", Immediate Allowed: " + (info.immediateAllowed ? "True" : "False") +
                    ", Flexible Allowed: " + (info.flexibleAllowed ? "True" : "False"));
  if (info.availability == UpdateAvailability::UpdateAvailable) {
    StartCoroutine(StartImmediateUpdate(info));
    co_return;
  }
  engine::Log::Info(std::string(kTag) + "No updates available.");
  hasService_ = false;
  engine::Destroy(gameObject());
}

// Takes info by value: CheckForUpdate returns right after starting this routine, and a reference
// to its local would dangle after the first wait.
engine::Routine InAppUpdateManager::StartImmediateUpdate(AppUpdateInfo info) {
  struct Answer {
    bool done = false;
    UpdateStatus status = UpdateStatus::Unknown;
    int error = 0;
  };
  auto answer = std::make_shared<Answer>();
  Service().StartUpdate(info, [answer](UpdateStatus s, int error) {
    answer->status = s;
    answer->error = error;
    answer->done = true;
  });
  // Sent without waiting for the result, so in the analytics it comes before any status text
  // below.
  SendStatus("Update started");
  auto wait = engine::Wait::Until([answer] { return answer->done; });
  co_await wait;
  const char* text = answer->status == UpdateStatus::Unknown  ? "Update Unknown"
                     : answer->status == UpdateStatus::Failed ? "Update Failed"
                     : answer->status == UpdateStatus::Canceled ? "Update Canceled"
                                                                : nullptr;
  if (text) {
    engine::Log::Warning(std::string(kTag) + "-> " + text);
    SendStatus(text);
    hasService_ = false;
    engine::Destroy(gameObject());
    co_return;
  }
  // Only statuses other than the three above get here; the object then stays alive, and an error
  // is logged without a status event.
  if (answer->error != 0)
    engine::Log::Error(std::string(kTag) + "Failed to start update: " + std::to_string(answer->error));
}

}  // namespace Game::Services
