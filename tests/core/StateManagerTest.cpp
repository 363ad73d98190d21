// The named-state machine: which hooks run on a switch, what an unknown
// name does, and the base record of a state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "characters/PaletteObject.h"
#include "core/IState.h"
#include "core/IStateManagerDelegate.h"
#include "core/StateManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace {

// The states are created through AddComponent, which gives the test no way to hand them a vector,
// so their hooks write through this pointer. They use it unchecked: it must be set before a hook
// can run.
std::vector<std::string>* g_events = nullptr;

// Null stands for no state: the previous state on the first switch, or the current one before it.
std::string NameOf(Core::IState* s) { return s ? s->GetName() : "none"; }

class ProbeState : public Core::IState {
  ENGINE_COMPONENT(ProbeState)
 public:
  void OnInit(Core::IObject* parent) override { g_events->push_back("init " + GetName() + " by " + parent->GetName()); }
  void OnEnter(Core::IState* prev) override { g_events->push_back("enter " + GetName() + " from " + NameOf(prev)); }
  void OnExit(Core::IState* next) override { g_events->push_back("exit " + GetName() + " to " + NameOf(next)); }
};

class ProbeOwner : public Game::PaletteObject, public Core::IStateManagerDelegate {
  ENGINE_COMPONENT(ProbeOwner)
 public:
  // The position in this list is the state's index: Stand 0, Sit 1, Sleep 2. SetUp builds the
  // state objects in the same order.
  std::vector<std::string> GetStates() override { return {"Stand", "Sit", "Sleep"}; }
  Core::IState* AddStateComponent(engine::SceneObject* o) override { return o->AddComponent<ProbeState>(); }
};

class StateManagerTest : public EngineTest {
 protected:
  // Builds by hand the tree Owner, States, then one object for each state. Init is left to the
  // tests, so they can look at the manager before and after it.
  void SetUp() override {
    EngineTest::SetUp();
    g_events = &events;
    auto* root = engine::SceneObject::Create("Owner");
    owner = root->AddComponent<ProbeOwner>();
    auto* states = engine::SceneObject::Create("States");
    states->transform()->SetParent(root->transform(), false);
    manager = states->AddComponent<Core::StateManager>();
    manager->character = owner;
    for (const std::string& name : owner->GetStates()) {
      // The object's name is what the state answers to, in SetState as well as in the recorded
      // events.
      auto* o = engine::SceneObject::Create(name);
      o->transform()->SetParent(states->transform(), false);
      manager->IStates.emplace_back(owner->AddStateComponent(o));
    }
  }
  void TearDown() override {
    g_events = nullptr;
    EngineTest::TearDown();
  }

  std::vector<std::string> events;
  ProbeOwner* owner = nullptr;
  Core::StateManager* manager = nullptr;
  engine::LogCapture log;
};

TEST_F(StateManagerTest, InitTellsEveryStateItsOwnerInIndexOrder) {
  manager->Init();
  EXPECT_TRUE(manager->isInitialized);
  EXPECT_EQ(manager->target, owner);
  EXPECT_EQ(events, (std::vector<std::string>{"init Stand by Owner", "init Sit by Owner", "init Sleep by Owner"}));
  // Init only hands out the owner; no state is entered until the first SetState.
  EXPECT_EQ(manager->CurrentState(), nullptr);
}

struct SwitchCase {
  const char* label;
  // Names to set in order; "#n" sets index n.
  std::vector<std::string> steps;
  std::vector<std::string> events;
  const char* current;
};

class StateSwitch : public StateManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StateSwitch, RunsTheHooksOfTheStatesLeftAndEntered) {
  const SwitchCase& c = GetParam();
  manager->Init();
  // Drops the three init lines, so the cases list only what the switches cause.
  events.clear();
  for (const std::string& step : c.steps) {
    // "#2" becomes index 2 and "#-1" becomes index -1, which lets one list of steps mix names and
    // indices.
    if (step[0] == '#') manager->SetState(std::stoi(step.substr(1)));
    else manager->SetState(step);
  }
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(NameOf(manager->CurrentState()), c.current);
}

// On a switch the old state's exit hook runs before the new one's enter hook, and each is told of
// the other. In the repeat case "#1" is Sit again, so name and index must count as the same state.
// Index 3 is one past the last; like -1 and an unknown name, it must not even run the exit hook of
// the current state.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateSwitch,
    ::testing::Values(
        SwitchCase{"FirstOnlyEnters", {"Stand"}, {"enter Stand from none"}, "Stand"},
        SwitchCase{"SameAgainDoesNothing", {"Sit", "Sit", "#1"}, {"enter Sit from none"}, "Sit"},
        SwitchCase{"SwitchExitsThenEnters",
                   {"Stand", "#2"},
                   {"enter Stand from none", "exit Stand to Sleep", "enter Sleep from Stand"},
                   "Sleep"},
        SwitchCase{"UnknownNameKeepsCurrent", {"Stand", "Dance"}, {"enter Stand from none"}, "Stand"},
        SwitchCase{"IndexOutOfRangeKeepsCurrent", {"Sit", "#3", "#-1"}, {"enter Sit from none"}, "Sit"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StateManagerTest, UnknownNameIsLogged) {
  manager->Init();
  manager->SetState("Stand");
  manager->SetState("Dance");
  EXPECT_TRUE(log.Contains("no state named \"Dance\""));
}

TEST_F(StateManagerTest, BaseRecordIsTheStateName) {
  // Works without Init, since SetUp has already filled the list. Index 2 is Sleep, and the base
  // record holds its name and nothing else.
  EXPECT_EQ(manager->GetState(2)->ToJSON(), (nlohmann::json{{"name", "Sleep"}}));
}

}  // namespace
