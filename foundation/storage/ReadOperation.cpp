/*
 * Carries out one text read and hands the result to whoever waits for it. The routine tries
 * StorageManager first, then a file in the writable or packaged folder, and downloads only when
 * the path is a URI. The first run ends in Complete on each of its ways out, which sets the flag
 * and calls the stored action; when nothing was found, data is still the default.
 */
#include "foundation/storage/ReadOperation.h"

#include <filesystem>

#include "foundation/storage/StorageManager.h"
#include "engine/core/Component.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Http.h"

namespace Game::inline Foundation {

ReadOperation::ReadOperation(std::string f, std::string defaultData) : file(std::move(f)), data(std::move(defaultData)) {}

// The routine owns a shared_ptr to the operation, so it stays alive while suspended even if the
// caller drops its handle. The object must itself be held by a shared_ptr, as StorageManager::Read
// makes it, or shared_from_this throws.
engine::Routine ReadOperation::Read() { return ReadRoutine(shared_from_this()); }

engine::Routine ReadOperation::ReadRoutine(std::shared_ptr<ReadOperation> self) {
  if (self->started_) {
    // A second reader waits for the first one's result. The wait is a named
    // local: GCC 12 destroys a capturing lambda made inside a co_await
    // expression twice.
    auto firstReadDone = engine::Wait::Until([self] { return self->isComplete_; });
    co_await firstReadDone;
    co_return;
  }
  self->started_ = true;
  if (!StorageManager::IsSafeName(self->file)) {
    // A refused name completes too, with the default, so that waiting routines go on.
    self->Complete();
    co_return;
  }
  // Empty text counts as found and replaces the default.
  if (auto text = StorageManager::TryReadNow(self->file)) {
    self->data = *text;
    self->Complete();
    co_return;
  }
  const std::string external = StorageManager::ExternalLocation() + self->file;
  std::error_code ec;
  const std::string path =
      std::filesystem::is_regular_file(external, ec) ? external : StorageManager::InternalLocation() + self->file;
  if (path.find("://") == std::string::npos) {
    if (auto text = engine::FileUtil::ReadFile(path)) self->data = *text;
    self->Complete();
    co_return;
  }
  engine::HttpOp op = engine::Http::Get(path);
  auto downloaded = engine::Wait::Until([op] { return op->isDone; });
  co_await downloaded;
  if (op->response.ok()) self->data = op->response.body;
  self->Complete();
}

void ReadOperation::Complete() {
  // Set before the action runs, so an OnComplete called from inside it fires at once instead of
  // being stored.
  isComplete_ = true;
  if (auto action = std::move(_action)) {
    _action = nullptr;
    action(data);
  }
}

std::shared_ptr<ReadOperation> ReadOperation::OnComplete(std::function<void(const std::string&)> onCompleteAction) {
  if (isComplete_) {
    if (onCompleteAction) onCompleteAction(data);
  } else {
    // There is one slot: a second action set before completion replaces the first.
    _action = std::move(onCompleteAction);
  }
  return shared_from_this();
}

std::shared_ptr<ReadOperation> ReadOperation::Start(engine::Component* host) {
  if (host) host->StartCoroutine(Read());
  else engine::Routines::Start(Read());
  return shared_from_this();
}

nlohmann::json ReadOperation::Json(const nlohmann::json& fallback) const {
  return StorageManager::ParseJson(file, data, fallback);
}

}  // namespace Game::Foundation
