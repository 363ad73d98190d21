#pragma once
// A text read from the store that a routine can wait for:
//
//   auto op = StorageManager::Read("premade_rooms/Clinic.json", R"({"items":[]})");
//   co_await op->Read();
//   nlohmann::json room = op->Json(nlohmann::json::object());
//
// or, fire and forget: StorageManager::Read(name, "{}")->OnComplete(fn)->Start(component);
//
// It completes exactly once; `data` is final from then on. Only a packaged
// root that is a URI ("://") makes it take more than the frame it starts in.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace Game::inline Foundation {

class ReadOperation : public std::enable_shared_from_this<ReadOperation> {
 public:
  ReadOperation(std::string file, std::string defaultData);

  std::string file;
  // The default until the read has found something.
  std::string data;

  bool isComplete() const { return isComplete_; }

  // The read routine. Running it again after it has completed does nothing.
  engine::Routine Read();
  // Runs once with `data` when the read completes (at once when it already has).
  std::shared_ptr<ReadOperation> OnComplete(std::function<void(const std::string&)> onCompleteAction);
  // Runs Read as a routine on `host`.
  std::shared_ptr<ReadOperation> Start(engine::Component* host);

  // `data` parsed, with the store's handling of bad files (StorageManager::ParseJson).
  nlohmann::json Json(const nlohmann::json& fallback) const;

 private:
  static engine::Routine ReadRoutine(std::shared_ptr<ReadOperation> self);
  void Complete();

  bool isComplete_ = false;
  bool started_ = false;
  std::function<void(const std::string&)> _action;
};

}  // namespace Game::Foundation