#pragma once
// What a state machine needs of its owner: the state names in index order,
// and the right state component for each state object.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Core {

class IState;

class IStateManagerDelegate {
 public:
  virtual ~IStateManagerDelegate() = default;
  virtual std::vector<std::string> GetStates() = 0;
  // Adds the state component proper to `stateObject` (named as its state).
  virtual IState* AddStateComponent(engine::SceneObject* stateObject) = 0;
};

}  // namespace Core
