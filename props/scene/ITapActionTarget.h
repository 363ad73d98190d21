#pragma once
// A room fixture whose authored buttons call it by name: the button names
// the action and an argument (a track step, a colour index).
#include <string>

namespace engine {
class Component;
}

namespace Game::inline Props {

class ITapActionTarget {
 public:
  virtual ~ITapActionTarget() = default;
  // `button` is the object that was tapped (its collider is the hit area).
  virtual void OnTapAction(const std::string& action, int argument, engine::Component* button) = 0;
};

}  // namespace Game::Props