#pragma once
// One named state of a character or pet ("Stand", "Sit", "Sleep"...). Each
// state is a component on its own child object, and that object's name is
// the state's name. A state saves itself as one JSON record.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Core {

class IObject;

class IState : public engine::Component {
 public:
  // Once, from StateManager::Init, with the owning character.
  virtual void OnInit(IObject* /*parent*/) {}
  // `prevState` is the state left, or null.
  virtual void OnEnter(IState* /*prevState*/) {}
  // `nextState` is the state entered, or null.
  virtual void OnExit(IState* /*nextState*/) {}
  // The owner asks the state to start over.
  virtual void OnReset() {}
  // {"name": the state's object name}; kinds add their own keys.
  virtual nlohmann::json ToJSON();
  virtual void FromJSON(const nlohmann::json& /*node*/) {}
  // The owner was tapped while in this state.
  virtual void OnTap() {}
};

}  // namespace Core
