#pragma once
// An event a control raises, with the listeners added in code and, from the
// room's file, one call of a named method on another object:
//   "onClickEvent": {"target": 12, "method": "MovePlatform", "int": 1}
// Raising it calls the listeners first, then sends the method (SendMessage).
// The message's int is the authored "int", else the TapData index the
// control passes along (its tap count goes as the float).
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Signal.h"
#include "props/TapData.h"

namespace engine {
class Fields;
class SceneObject;
}  // namespace engine

namespace Game::inline Hospital {

class BoundEvent {
 public:
  engine::Signal<TapData> listeners;

  bool IsBound() const { return !method_.empty(); }
  const std::string& Method() const { return method_; }
  engine::SceneObject* Target() const { return target_.get(); }
  // Without `intParameter` the control's TapData index is sent.
  void Bind(engine::SceneObject* target, const std::string& method, std::optional<int> intParameter = std::nullopt);

  // `owner` names the control in log lines.
  void Raise(const std::string& owner, std::optional<TapData> data = std::nullopt) const;
  void Serialize(engine::Fields& f, const char* name);

 private:
  engine::Ref<engine::SceneObject> target_;
  std::string method_;
  int intParameter_ = 0;
  // Authored without "int": the control's value travels instead.
  bool passValue_ = true;
};

}  // namespace Game::Hospital
