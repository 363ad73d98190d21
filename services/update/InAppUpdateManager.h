#pragma once
// Asks the store, shortly after start, whether a newer version is out and,
// if so, starts the store's immediate update. The object removes itself as
// soon as there is nothing more to do. The store sits behind
// AppUpdateService; on this machine the recording stand-in reports no update.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Game::inline Services {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class UpdateStatus { Unknown, Pending, Downloading, Installing, Installed, Failed, Canceled, Downloaded };

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
  bool immediateAllowed = false;
  bool flexibleAllowed = false;
};

class AppUpdateService {
 public:
  virtual ~AppUpdateService() = default;
  // done(error code or 0, info).
  virtual void GetAppUpdateInfo(std::function<void(int error, AppUpdateInfo info)> done) = 0;
  // done(final status, error code or 0).
  virtual void StartUpdate(const AppUpdateInfo& info, std::function<void(UpdateStatus, int error)> done) = 0;
};

class RecordingAppUpdateService : public AppUpdateService {
 public:
  int checkError = 0;
  AppUpdateInfo info;
  UpdateStatus finalStatus = UpdateStatus::Canceled;
  int updateError = 0;
  int checks = 0, starts = 0;
  void GetAppUpdateInfo(std::function<void(int, AppUpdateInfo)> done) override;
  void StartUpdate(const AppUpdateInfo& info, std::function<void(UpdateStatus, int)> done) override;
};

class InAppUpdateManager : public engine::Component {
  ENGINE_COMPONENT(InAppUpdateManager)
 public:
  static InAppUpdateManager* Instance() { return instance_.get(); }
  static AppUpdateService& Service();
  static void SetService(std::shared_ptr<AppUpdateService> service);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine CheckForUpdate();
  engine::Routine StartImmediateUpdate(AppUpdateInfo info);
  static inline engine::Ref<InAppUpdateManager> instance_;
  bool duplicate_ = false;
  bool hasService_ = false;
};

}  // namespace Game::Services