#pragma once
// Holds the states of one character and switches between them by name or
// index, calling the exit hook of the state left and the enter hook of the
// state entered.
#include <string>
#include <vector>

#include "core/IState.h"
#include "core/IStateManagerDelegate.h"
#include "engine/core/Component.h"

namespace Core {

class StateManager : public engine::Component {
  ENGINE_COMPONENT(StateManager)
 public:
  // The owner; it must implement IStateManagerDelegate.
  engine::Ref<IObject> character;
  // The owner seen as delegate (set by Init).
  IStateManagerDelegate* target = nullptr;
  // One state per name of StateNames(), same order.
  std::vector<engine::Ref<IState>> IStates;
  engine::Ref<IState> currentState;
  bool isInitialized = false;

  std::vector<std::string> StateNames() const;
  void Init();
  // An unknown name or index is logged and changes nothing.
  void SetState(const std::string& newStateName);
  void SetState(int index);
  IState* GetState(int index) const;
  IState* CurrentState() const { return currentState.get(); }
  // The index of `name` in StateNames(), -1 when absent.
  int IndexOf(const std::string& name) const;
  void DebugMethodCalledFromEditor();

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
