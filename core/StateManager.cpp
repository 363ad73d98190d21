/*
 * Drives a character's states as a list whose positions match the names the character reports.
 * Init casts the character to its delegate and gives the states their owner, so it has to run
 * before any switch by name: without the delegate the name list is empty and no name resolves. A
 * switch by name only looks up the index and passes it on to the switch by index, which runs the
 * hooks.
 */
#include "core/StateManager.h"

#include <algorithm>

#include "core/IObject.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Core {

std::vector<std::string> StateManager::StateNames() const {
  return target ? target->GetStates() : std::vector<std::string>{};
}

void StateManager::Init() {
  target = dynamic_cast<IStateManagerDelegate*>(character.get());
  if (!target) {
    engine::Log::Error("StateManager on " + GetName() + ": its character is no state owner");
    return;
  }
  // Names decide which slots are set up: with three names and two states, index 2 is logged as
  // missing and the manager still counts as initialized.
  const auto names = StateNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (IState* s = GetState(static_cast<int>(i))) {
      s->OnInit(character.get());
    } else {
      engine::Log::Error("StateManager on " + GetName() + ": no state component for \"" + names[i] + "\"");
    }
  }
  isInitialized = true;
}

int StateManager::IndexOf(const std::string& name) const {
  const auto names = StateNames();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void StateManager::SetState(const std::string& newStateName) {
  const int index = IndexOf(newStateName);
  if (index < 0) {
    // A typo in content must not leave the character without any state.
    engine::Log::Warning("StateManager on " + GetName() + ": no state named \"" + newStateName +
                         "\"; keeping the current one");
    return;
  }
  SetState(index);
}

void StateManager::SetState(int index) {
  IState* next = GetState(index);
  if (!next) {
    engine::Log::Warning("StateManager on " + GetName() + ": no state at index " + std::to_string(index) +
                         "; keeping the current one");
    return;
  }
  // Asking for the state already active runs no hooks. Otherwise exit comes before enter, and
  // currentState changes last, so CurrentState() still returns the old state inside both hooks.
  IState* current = currentState.get();
  if (next == current) return;
  if (current) current->OnExit(next);
  next->OnEnter(current);
  currentState = next;
}

IState* StateManager::GetState(int index) const {
  if (index < 0 || index >= static_cast<int>(IStates.size())) return nullptr;
  return IStates[static_cast<size_t>(index)].get();
}

void StateManager::DebugMethodCalledFromEditor() { engine::Log::Info("method called from editor " + GetName()); }

void StateManager::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("character", character);
  if (f.reading()) {
    std::vector<IState*> raw;
    f.refs("IStates", raw);
    // Data without this key leaves the present list as it is instead of emptying it.
    if (f.has("IStates")) {
      IStates.clear();
      for (IState* s : raw) IStates.emplace_back(s);
    }
  } else {
    std::vector<IState*> raw;
    // An empty reference is passed on as null, not skipped, so later states keep the index that
    // ties them to their names.
    for (auto& s : IStates) raw.push_back(s.get());
    f.refs("IStates", raw);
  }
}

}  // namespace Core
