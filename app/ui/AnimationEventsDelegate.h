#pragma once
// Relays an animation event to scripts as the message "AE_" + name: up to this
// object and its parents, or down to it and its children.
#include <string>

#include "engine/core/Component.h"

namespace Game::inline App {

class AnimationEventsDelegate : public engine::Component {
  ENGINE_COMPONENT(AnimationEventsDelegate)
 public:
  static constexpr const char* kPrefix = "AE_";

  // True when some component answered.
  bool SendEventUpwards(const std::string& eventName);
  bool SendEvent(const std::string& eventName);

  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
};

}  // namespace Game::App