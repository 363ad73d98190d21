// Tap-state props of the shipped kitchens: a tap steps the state by the
// prop's loop rule, the state is written with the room and comes back on
// the next visit without its sound, and a bag keeps each of its things'
// records in its own place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "objects/IOBag.h"
#include "objects/IOSimpleTap.h"

namespace {

// Plays whole visits to shipped rooms: boot to the town map, open a room, tap props, leave, and
// open it again. Leaving is what puts the room's state into storage, so the tests read the saved
// JSON only once the town is back, then compare it with what the next visit restores. The fixture
// supplies the steps of that round trip and small probes for props, sounds and touchability.
// Pointers to props hold for one visit only and are looked up again after each reopening.
class TapStateRoomTest : public AppShellTest {
 protected:
  // The sceneId given here, plus ".json", is the file SavedRoom reads. A failed wait leaves only
  // this helper, and the calling test carries on.
  void Open(const std::string& scene) {
    Game::GameManager::LoadScene(scene, {{"sceneId", "premade_rooms/" + scene},
                                         {"slotID", "premade_rooms/"},
                                         {"playMode", true},
                                         {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene(scene));
    // Saved things come back one a frame.
    Seconds(0.5);
  }
  void LeaveToTown() {
    Back();
    ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  }
  // Returns null both when no object has the name and when the first one that has it is of another
  // type, so callers assert before use.
  template <class T = Game::IOSimpleTap>
  T* Named(const std::string& name) const {
    for (auto& [key, o] : Room()->iObjects)
      if (o->GetName() == name) return dynamic_cast<T*>(o);
    return nullptr;
  }
  // Gives a null JSON value when nothing was saved; text that is not JSON makes the parse throw.
  static nlohmann::json SavedRoom(const std::string& scene) {
    const std::string text = Game::StorageManager::ReadNow("premade_rooms/" + scene + ".json", "");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  static std::vector<std::string> Played() {
    Game::SoundManager* s = Game::SoundManager::Instance();
    return s ? s->played() : std::vector<std::string>{};
  }
  // at() throws for a state that has no object, so this suits only props whose states list is
  // filled.
  static bool Shown(Game::IOSimpleTap* o, int state) {
    return o->states.at(static_cast<size_t>(state))->activeSelf();
  }
  static bool Touchable(Core::IObject* o) { return o->TouchCollider()->enabled(); }
};

struct LoopCase {
  Game::LoopTypes loop;
  std::vector<int> afterEachTap;  // three states, four taps
};

// Lets gtest print the loop type's number for a failing case instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const LoopCase& c) { return os << static_cast<int>(c.loop); }

class TapStateLoopTest : public TapStateRoomTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TapStateLoopTest, EachTapStepsTheStateByTheLoopRule) {
  BootToTownMap();
  Open("ModernHome01");
  Game::IOSimpleTap* lamp = Named("KitchenLamp");
  ASSERT_NE(lamp, nullptr);
  // Three states shown by number alone.
  lamp->states.clear();
  lamp->totalStates = 3;
  lamp->loopType = GetParam().loop;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    TapObject("KitchenLamp");
    seen.push_back(lamp->CurrentState());
  }
  EXPECT_EQ(seen, GetParam().afterEachTap);
}

// With states 0 to 2 the rules part after the second tap: Restart wraps from 2 to 0, Incremental
// stays at 2, and YoYo turns back through 1 to 0.
INSTANTIATE_TEST_SUITE_P(LoopTypes, TapStateLoopTest,
                         ::testing::Values(LoopCase{Game::LoopTypes::Restart, {1, 2, 0, 1}},
                                           LoopCase{Game::LoopTypes::Incremental, {1, 2, 2, 2}},
                                           LoopCase{Game::LoopTypes::YoYo, {1, 2, 1, 0}}));

class KitchenLampTest : public TapStateRoomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KitchenLampTest, ALampSwitchedOnIsOnAgainAfterLeavingWithoutItsSound) {
  const std::string scene = GetParam();
  BootToTownMap();
  Open(scene);
  Game::IOSimpleTap* lamp = Named("KitchenLamp");
  ASSERT_NE(lamp, nullptr);
  // The rest of the test relies on starting at 0, with no earlier save switching the lamp on.
  ASSERT_EQ(lamp->CurrentState(), 0);
  EXPECT_TRUE(Shown(lamp, 0));
  TapObject("KitchenLamp");
  EXPECT_EQ(lamp->CurrentState(), 1);
  EXPECT_TRUE(Shown(lamp, 1));
  EXPECT_FALSE(Shown(lamp, 0));
  EXPECT_EQ(Played().back(), "create mode toggle");

  LeaveToTown();
  // The lamp's record sits under SceneItems, keyed by name, and its state is stored as a string,
  // not a number.
  EXPECT_EQ(SavedRoom(scene)["SceneItems"]["KitchenLamp"]["state"], "1");
  Open(scene);
  lamp = Named("KitchenLamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->CurrentState(), 1);
  EXPECT_TRUE(Shown(lamp, 1));
  EXPECT_FALSE(Shown(lamp, 0));
  const std::vector<std::string> played = Played();
  // The first visit did play this sound, so a count of 0 also shows that the list of played sounds
  // starts anew with the room.
  EXPECT_EQ(std::count(played.begin(), played.end(), "create mode toggle"), 0) << "restored with its sound";
  // And it goes on from there.
  TapObject("KitchenLamp");
  // The lamp has two states, so a tap on the restored 1 leads back to 0; a lamp that only looked
  // switched on would go to 1.
  EXPECT_EQ(lamp->CurrentState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenLampTest, ::testing::Values("PizzaShop", "ModernHome01"));

class ToyBagTest : public TapStateRoomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ToyBagTest, TheBagsThingsWakeAfterItOpensAndComeBackInTheirPlacesWhenOneIsGone) {
  const std::string scene = GetParam();
  BootToTownMap();
  Open(scene);
  auto* bag = Named<Game::IOBag>("ToyBag");
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->childObjects.size(), 3u);
  // These raw pointers serve this visit only; the bag's list holds the objects.
  Core::IObject* star1 = bag->childObjects[0].get();
  Core::IObject* star3 = bag->childObjects[2].get();
  EXPECT_FALSE(Touchable(star1)) << "inside a closed bag";

  TapObject("ToyBag");
  EXPECT_EQ(bag->CurrentState(), 1);
  // The bag's state changes at once on the tap, but its things stay untouchable until openDuration
  // has passed.
  EXPECT_FALSE(Touchable(star1)) << "before the bag has opened";
  Seconds(bag->openDuration + 0.1);
  EXPECT_TRUE(Touchable(star1));
  EXPECT_TRUE(Touchable(star3));

  // One tap on the first star and two on the third leave them at 1 and 2, so a mixed-up order
  // would show after the reload.
  TapObject("Star1");
  TapObject("Star3");
  TapObject("Star3");
  EXPECT_EQ(bag->CurrentState(), 1) << "a tap on a star went to the bag";
  // The middle one is gone for good.
  engine::Destroy(bag->childObjects[1]->gameObject());
  // Destroy takes effect at the end of a frame, so the star has to be gone before the room is
  // saved.
  Frames(2);

  LeaveToTown();
  const nlohmann::json saved = SavedRoom(scene);
  nlohmann::json record;
  // Unlike the lamp, the bag is saved in the items array and has to be searched for by name.
  for (auto& r : saved["items"])
    if (r["name"] == "ToyBag") record = r;
  ASSERT_TRUE(record.is_object());
  ASSERT_EQ(record["children"].size(), 3u);
  // The null keeps the third star at index 2; without it, that star's state would be restored into
  // the second place.
  EXPECT_TRUE(record["children"][1].is_null());

  Open(scene);
  bag = Named<Game::IOBag>("ToyBag");
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->CurrentState(), 1);
  auto state = [&](size_t i) { return dynamic_cast<Game::IOSimpleTap*>(bag->childObjects[i].get())->CurrentState(); };
  EXPECT_EQ(state(0), 1);
  // The middle star exists again on the new visit, and with no record to apply it is in its
  // starting state.
  EXPECT_EQ(state(1), 0);
  EXPECT_EQ(state(2), 2);
  // A bag restored as open also gets its opening time before its things are expected to take
  // touches.
  Seconds(bag->openDuration + 0.1);
  EXPECT_TRUE(Touchable(bag->childObjects[2].get()));
}

INSTANTIATE_TEST_SUITE_P(Kitchens, ToyBagTest, ::testing::Values("PizzaShop", "ModernHome01"));

}  // namespace
