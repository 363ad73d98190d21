// The machine station's parts in a room: the platform that swaps its
// machines, the push, tap and selector buttons with their bound events, and
// the medicine selector's carousels and bottle making.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "HospitalRoomFixture.h"
#include "ShippedGuids.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/IMachine.h"
#include "hospital/IOButton.h"
#include "hospital/IOSelector.h"
#include "hospital/IOSelectorButton.h"
#include "hospital/IOTapAction.h"
#include "hospital/PlatformMover.h"
#include "props/IEToggleButtonGroup.h"
#include "props/IOToggleButton.h"

namespace {

using Game::IMachine;
using Game::IOSelector;
using Game::PlatformMover;

// In front of the room's furniture, so the pointer finds these first.
constexpr float kFront = -40;

// Each test opens the Clinic and then builds its own parts in code around `centre`. Box only
// creates and places an object; its component takes part in the room once the test calls
// SetISystem on it, after the fields are filled in.
class MachineStation : public HospitalRoomTest {
 protected:
  // Calls AppShellTest's set-up by name, so a SetUp added to HospitalRoomTest would be bypassed
  // here.
  void SetUp() override {
    AppShellTest::SetUp();
    Open("Clinic");
    // A fatal assertion inside Open ends only Open itself. Without this check the next line would
    // use a room that may never have come up.
    if (HasFatalFailure()) return;
    centre = Room()->transform()->position();
    centre.z = kFront;
  }
  // `at` is a world position whatever the parent, because it is set after parenting. With no
  // parent given, the object hangs directly under the room.
  engine::SceneObject* Box(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetParent(parent ? parent : Room()->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    return o;
  }
  // A station of `n` machines with one toggle button each, built as a room
  // file would: the mover joins the room last.
  PlatformMover* Station(int n) {
    engine::SceneObject* root = Box("Station", centre);
    engine::SceneObject* platform = engine::SceneObject::Create("Platform");
    platform->transform()->SetParent(root->transform(), false);
    engine::SceneObject* cache = engine::SceneObject::Create("Cache");
    cache->transform()->SetParent(root->transform(), false);
    // Twenty units below the station, so that machines kept at the cache's own height stand far
    // from the platform.
    cache->transform()->SetLocalPosition({0, -20, 0});
    auto* group = Box("Buttons", centre + engine::Vector3{0, -3, 0})->AddComponent<Game::IEToggleButtonGroup>();
    auto* mover = root->AddComponent<PlatformMover>();
    mover->platform = platform->transform();
    mover->machineCache = cache->transform();
    mover->buttonGroup = group;
    // The platform's travel: it rests at 0 and goes 6 units down to change machines.
    mover->localInY = 0;
    mover->localOutY = -6;
    for (int i = 0; i < n; ++i) {
      // Three buttons stand at x = -2, -0.5 and 1 from the centre. The boxes are 0.6 wide, so
      // neighbours are 0.9 apart, and the middle of each button also misses the group's own box at
      // x = 0.
      auto* b = Box("Button" + std::to_string(i), centre + engine::Vector3{-2.0f + 1.5f * i, -3, 0})
                    ->AddComponent<Game::IOToggleButton>();
      // The index is what ties a button to a machine: button i asks for machines[i], so both lists
      // must be filled in the same order.
      b->tapData.index = i;
      group->buttonsList.emplace_back(b);
      buttons.push_back(b);
      // Placed at the centre in world space although its parent is 20 lower, so a machine starts
      // with a local y of 20. The zero checked after a swap therefore can't be left over from this
      // set-up.
      auto* m = Box("Machine" + std::to_string(i), centre + engine::Vector3{0, 0, 0.5f}, cache->transform())
                    ->AddComponent<IMachine>();
      // A second IMachine nested in each machine, so the tests can see that child parts are
      // handled along with their machine.
      Box("Part", m->transform()->position(), m->transform())->AddComponent<IMachine>();
      mover->machines.emplace_back(m);
    }
    // Joining starts only now, when buttonsList and machines are complete, so whatever a component
    // reads as it joins is already there.
    group->SetISystem(Room());
    for (auto* b : buttons) b->SetISystem(Room());
    mover->SetISystem(Room());
    return mover;
  }
  void TapAt(engine::Vector3 world) { TapScreen(Screen(world)); }
  // Each call gives a separate sprite, which lets Shows tell pictures apart by address alone.
  static std::shared_ptr<engine::Sprite> Picture() { return std::make_shared<engine::Sprite>(); }

  engine::Vector3 centre;
  std::vector<Game::IOToggleButton*> buttons;
};

TEST_F(MachineStation, FirstMachineStandsOnThePlatformOnceTheRoomIsUp) {
  PlatformMover* mover = Station(3);
  // Waiting for currMachine as well keeps the loop from ending before the first machine has been
  // set.
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping() && mover->currMachine; }, 5));
  EXPECT_EQ(mover->currMachine.get(), mover->machines[0].get());
  EXPECT_EQ(mover->currMachine->transform()->parent(), mover->platform.get());
  EXPECT_EQ(mover->currMachine->Parent(), mover);
  // Parked machines and their parts stay in the room.
  for (auto& m : mover->machines)
    for (Core::IEntity* e : m->GetComponentsInChildren<Core::IEntity>(true)) EXPECT_EQ(e->ISystem(), Room());
}

// The timeline of one swap is 0.65 s out, 0.32 s waiting at the bottom and 0.65 s back in, 1.62 s
// altogether.
TEST_F(MachineStation, SwapGoesOutWaitsAndComesBackIgnoringTapsMeanwhile) {
  PlatformMover* mover = Station(3);
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 5));
  IMachine* first = mover->machines[0].get();
  IMachine* second = mover->machines[1].get();

  TapAt(buttons[1]->Position());
  ASSERT_TRUE(mover->IsSwapping());
  // Read after the tap has returned, so the 0.05 s tolerance below has to cover any time the tap
  // itself took.
  const double start = engine::Time::time();
  // Half-way out the old machine is still on the platform; taps go nowhere.
  Seconds(0.3);
  EXPECT_LT(mover->platform->localPosition().y, -0.1f);
  EXPECT_EQ(mover->currMachine.get(), first);
  TapAt(buttons[2]->Position());
  // Asks for machine 2 directly as well, so the refusal is tested in the mover and not just in the
  // buttons.
  mover->MovePlatform(Game::TapData{2, 0});
  // The machines change places at the bottom of the travel, which is why the platform is expected
  // at localOutY at this very moment.
  ASSERT_TRUE(RunUntil([&] { return mover->currMachine.get() != first; }, 3));
  EXPECT_NEAR(engine::Time::time() - start, 0.65, 0.05);
  EXPECT_NEAR(mover->platform->localPosition().y, mover->localOutY, 0.01f);
  EXPECT_EQ(first->transform()->parent(), mover->machineCache.get());
  EXPECT_EQ(first->transform()->localPosition().y, 0);
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 3));
  EXPECT_NEAR(engine::Time::time() - start, 0.65 + 0.32 + 0.65, 0.05);
  // Machine 1 and not 2: the requests made during the swap were dropped, not queued for later.
  EXPECT_EQ(mover->currMachine.get(), second);
  EXPECT_NEAR(mover->platform->localPosition().y, mover->localInY, 0.01f);
  // The group must agree with the platform: the tap refused during the swap may not leave button 2
  // switched on.
  EXPECT_TRUE(buttons[1]->isOn);
  EXPECT_FALSE(buttons[2]->isOn);

  // Taps work again afterwards.
  TapAt(buttons[2]->Position());
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping() && mover->currMachine.get() == mover->machines[2].get(); }, 3));
}

TEST_F(MachineStation, AButtonBeyondTheMachinesIsLoggedAndIgnored) {
  PlatformMover* mover = Station(2);
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 5));
  // A push button bound in the room's file to the platform, with a bad index.
  auto* push = Box("Push", centre + engine::Vector3{3, 2, 0})->AddComponent<Game::IOButton>();
  // With two machines the valid indices are 0 and 1.
  push->tapData.index = 7;
  // The target is found by object and method name, as a binding in a room file would be, so
  // renaming MovePlatform breaks this.
  push->onClickEvent.Bind(mover->gameObject(), "MovePlatform");
  push->SetISystem(Room());
  int heard = -1;
  push->onClickEvent.listeners.AddListener([&](Game::TapData d) { heard = d.index; });
  // Emptied so that the message found below can only come from the tap that follows.
  log.Clear();
  TapAt(push->Position());
  // Proves that the tap arrived and the event fired. Otherwise an unmoved platform could simply
  // mean that the button was missed.
  EXPECT_EQ(heard, 7);
  EXPECT_FALSE(mover->IsSwapping());
  EXPECT_TRUE(log.Contains("no machine at index 7"));
  EXPECT_EQ(mover->currMachine.get(), mover->machines[0].get());
  // The same button with a good index swaps.
  push->tapData.index = 1;
  TapAt(push->Position());
  EXPECT_TRUE(mover->IsSwapping());
  ASSERT_TRUE(RunUntil([&] { return !mover->IsSwapping(); }, 3));
  EXPECT_EQ(mover->currMachine.get(), mover->machines[1].get());
}

TEST_F(MachineStation, TapActionCountsAndSelectorButtonStaysPut) {
  auto* spot = Box("Spot", centre + engine::Vector3{-3, 2, 0})->AddComponent<Game::IOTapAction>();
  spot->isStatic = true;  // as authored on the station
  spot->SetISystem(Room());
  std::vector<int> counts;
  spot->onTapEvent.listeners.AddListener([&](Game::TapData d) { counts.push_back(d.tapCount); });
  for (int i = 0; i < 3; ++i) {
    TapAt(spot->Position());
    // The count runs on across half-second pauses, so it is a running total and not a double-tap
    // counter.
    Seconds(0.5);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));

  auto* arrow = Box("Arrow", centre + engine::Vector3{3, 2, 0})->AddComponent<Game::IOSelectorButton>();
  arrow->SetISystem(Room());
  int downs = 0, ups = 0;
  arrow->pointerDownAction.listeners.AddListener([&](Game::TapData) { ++downs; });
  arrow->pointerUpAction.listeners.AddListener([&](Game::TapData) { ++ups; });
  const engine::Vector3 at = arrow->Position();
  engine::Input::PointerDown(0, Screen(at));
  // Gives the press two frames to be taken up before the pointer starts to move.
  Frames(2);
  for (int i = 1; i <= 10; ++i) {
    // Ten steps of (0.3, -0.2) end at (3, -2), the same point where the pointer is released, so
    // there is no jump at the end.
    engine::Input::PointerMove(0, Screen(at + engine::Vector3{0.3f * i, -0.2f * i, 0}));
    Frames(1);
  }
  engine::Input::PointerUp(0, Screen(at + engine::Vector3{3, -2, 0}));
  Frames(10);
  // An ordinary draggable object would have followed the pointer; this one must stay put and still
  // report one press and one release.
  EXPECT_NEAR((arrow->Position() - at).magnitude(), 0, 1e-4f);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(arrow->onReleaseFilter.IsEmpty());
}

// Adds a selector with two carousels of three renderers each and a slot for the finished bottle.
class Selector : public MachineStation {
 protected:
  // Pictures and guids are counted separately so that a test can make lists of unequal length. All
  // guids are the same, so choices are told apart by state and picture, not by the object made.
  IOSelector* Make(int pictures, int guids) {
    engine::SceneObject* root = Box("Selector", centre + engine::Vector3{0, 1, 0});
    auto* s = root->AddComponent<IOSelector>();
    auto place = [&](const char* name, float x, float y) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->transform()->SetParent(root->transform(), false);
      o->transform()->SetLocalPosition({x, y, 0});
      return o->AddComponent<engine::SpriteRenderer>();
    };
    for (IOSelector::Carousel* c : {&s->bottles, &s->medicines}) {
      // Bottles lie in the row at y = 0 and medicines in the row at y = 2, both at x = -1, 0 and
      // 1.
      const float y = c == &s->bottles ? 0.0f : 2.0f;
      c->prev = place("Prev", -1, y);
      c->chosen = place("Chosen", 0, y);
      c->next = place("Next", 1, y);
      for (int i = 0; i < pictures; ++i) c->sprites.push_back(Picture());
      for (int i = 0; i < guids; ++i) c->guids.push_back(kOxygenMask);
    }
    engine::SceneObject* slot = engine::SceneObject::Create("Slot");
    slot->transform()->SetParent(root->transform(), false);
    slot->transform()->SetLocalPosition({2.5f, 0, 0});
    s->slot = slot;
    // The renderers have no sprite of their own yet. Joining comes last because it must fill them
    // from the finished lists before Make returns.
    s->SetISystem(Room());
    return s;
  }
  // Compares where the three renderers stand without caring which one is prev, chosen or next.
  // Rounding to hundredths absorbs small tween errors, and two renderers in one place would shrink
  // the set and fail the comparison.
  static std::set<std::vector<float>> Places(const IOSelector::Carousel& c) {
    std::set<std::vector<float>> out;
    for (auto* r : {c.prev.get(), c.chosen.get(), c.next.get()}) {
      const engine::Vector3 p = r->transform()->localPosition();
      out.insert({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
    }
    return out;
  }
  static bool Shows(const IOSelector::Carousel& c) {
    const int n = c.Count();
    // Wraps in both directions: with three pictures, -1 gives (-1 + 3) % 3 = 2. The list must not
    // be empty, since n is the divisor.
    auto at = [&](int i) { return c.sprites[static_cast<size_t>(((i % n) + n) % n)].get(); };
    return c.prev->sprite().get() == at(c.state - 1) && c.chosen->sprite().get() == at(c.state) &&
           c.next->sprite().get() == at(c.state + 1);
  }
};

TEST_F(Selector, CarouselTurnsWrapBothWaysOverThreeQuartersOfASecond) {
  struct Case {
    std::vector<int> turns;
    int state;
  };
  // A turn of +1 lowers the state and -1 raises it, modulo 3. From 0, one +1 wraps to 2 and a
  // second gives 1, while four turns of -1 pass 1, 2 and 0 and end at 1.
  const std::vector<Case> cases = {
      {{+1}, 2}, {{-1}, 1}, {{-1, -1, -1}, 0}, {{+1, +1}, 1}, {{+1, -1}, 0}, {{-1, -1, -1, -1}, 1},
  };
  for (const Case& k : cases) {
    IOSelector* s = Make(3, 3);
    const auto home = Places(s->bottles);
    ASSERT_TRUE(Shows(s->bottles));
    for (int turn : k.turns) {
      const double start = engine::Time::time();
      s->UpdateBottleState(turn);
      // A second request during the turn is ignored.
      Seconds(0.3);
      // Had this been accepted or queued, the state would end one step too far or the turn would
      // outlast kTurnSeconds.
      s->UpdateBottleState(turn);
      ASSERT_TRUE(RunUntil([&] { return !s->bottles.moving; }, 2));
      EXPECT_NEAR(engine::Time::time() - start, IOSelector::kTurnSeconds, 0.05);
      EXPECT_TRUE(Shows(s->bottles));
      EXPECT_EQ(Places(s->bottles), home);
    }
    EXPECT_EQ(s->BottleState(), k.state) << "after " << k.turns.size() << " turns";
    EXPECT_EQ(s->MedicineState(), 0);
    // The next case builds its selector in the same place, so the finished one is switched off
    // first.
    s->gameObject()->SetActive(false);
  }
}

TEST_F(Selector, ListsOfUnequalLengthOfferOnlyTheirCommonPart) {
  IOSelector* s = Make(3, 2);
  EXPECT_TRUE(log.Contains("3 pictures and 2 objects"));
  // With two usable entries the state goes 0, 1, 0. If the third picture counted, two turns would
  // end at 2.
  for (int turn : {-1, -1}) {
    s->UpdateMedicineState(turn);
    ASSERT_TRUE(RunUntil([&] { return !s->medicines.moving; }, 2));
  }
  EXPECT_EQ(s->MedicineState(), 0);
  IOSelector* empty = Make(0, 2);
  empty->UpdateBottleState(1);
  // With no pictures the common part is empty, so there is nothing to turn to and no turn may
  // start.
  EXPECT_FALSE(empty->bottles.moving);
  TapAt(empty->Position());
  Seconds(1.5);
  EXPECT_FALSE(empty->items);
}

TEST_F(Selector, MakesOneBottleAtATimeAndRestsFourSeconds) {
  IOSelector* s = Make(2, 2);
  TapAt(s->Position());
  ASSERT_TRUE(s->items);
  Core::IObject* bottle = s->items.get();
  EXPECT_EQ(bottle->transform()->parent(), s->slot->transform());
  EXPECT_EQ(bottle->Parent(), s);
  // It can be taken once the making is done, not before.
  EXPECT_EQ(bottle->HeldSystem(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return bottle->HeldSystem() == Room(); }, 2));
  // Make put the medicine row at y = 2, so 0 means that the chosen medicine has come down level
  // with the bottles.
  EXPECT_EQ(s->medicines.chosen->transform()->localPosition().y, 0);

  // A bottle waiting in the slot blocks the next one.
  TapAt(s->Position());
  Frames(2);
  EXPECT_EQ(s->items.get(), bottle);
  // Counted while the first bottle is still in the slot. The same count at the end means that one
  // bottle left and exactly one took its place.
  const size_t madeBefore = s->GetComponentsInChildren<Core::IObject>(true).size();

  // Taken away: the selector forgets it, but rests until 4 s after it finished.
  bottle->SetParent(nullptr, nullptr);
  EXPECT_FALSE(s->items);
  TapAt(s->Position());
  Frames(2);
  EXPECT_FALSE(s->items);
  // IsMaking covers the rest as well as the making, so the limit has to be longer than the four
  // seconds.
  ASSERT_TRUE(RunUntil([&] { return !s->IsMaking(); }, 6));
  TapAt(s->Position());
  EXPECT_TRUE(s->items);
  EXPECT_NE(s->items.get(), bottle);
  EXPECT_EQ(s->GetComponentsInChildren<Core::IObject>(true).size(), madeBefore);
}

}  // namespace
