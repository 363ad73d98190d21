#pragma once
// The in-game modal alert that stands in for the device's native one: a
// dimmed screen over everything, a card with the title and the message, and
// one button per label, named "DialogButton_<label>". It shows the oldest
// open alert of the UIManager and, each frame, hands the taps that arrived
// (from its buttons or from another thread) to their handlers.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Game::inline Services {

class UIManager;

class DialogScreen : public engine::Component {
  ENGINE_COMPONENT(DialogScreen)
 public:
  static constexpr const char* kObjectName = "NativeDialog";
  static constexpr const char* kButtonPrefix = "DialogButton_";

  UIManager* manager = nullptr;

  // Builds the card for these strings: title, message, then the labels.
  void Show(const std::vector<std::string>& strings);
  void Update() override;

 private:
  std::vector<std::string> shown_;
};

}  // namespace Game::Services