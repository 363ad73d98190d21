// Every complaint the thought catalogue can show has its cure within reach
// in the hospital: in one of its floors or in a room their doors and lift
// lead to. Each room is opened as the child opens it and its live things are
// asked what they cure. Outside the hospital a bubble asks only for what its
// room can give, and every house of the town can give something.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/Random.h"
#include "characters/RoomCures.h"
#include "characters/Thought.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "characters/palette/Portal.h"

using Game::Thought;

namespace {

// The houses of the town map where characters think (the pet rooms show no thoughts).
const std::vector<std::string> kTownRooms = {"ModernHome01", "PizzaShop", "Clinic",  "GroundFloor",  "FirstFloor",
                                             "SecondFloor",  "CoffeeCafe", "Mansion01", "Jukebar", "ClothesShop",
                                             "ModernHome02", "Mansion02", "IceCreamShop"};

// The hospital's rooms; the doors and the lift join them into one building.
const std::vector<std::string> kHospital = {"GroundFloor", "FirstFloor",  "SecondFloor", "ExamRoom",
                                            "LabRoom",     "CheckupRoom", "AmbulanceBay", "DeliveryRoom"};

class ComplaintCuresTest : public ShippedRoomTest {
 protected:
  template <class T>
  std::vector<T*> All() const {
    return Room()->GetComponentsInChildren<T>(true);
  }
  // What the open room's things cure: the rule the thought bubble asks by.
  std::set<Thought> CuresHere() const { return Game::RoomCures::Of(Room()); }
  // The rooms the open room's doors lead to.
  std::set<std::string> DoorsHere() const {
    std::set<std::string> to;
    for (auto* p : All<Game::Portal>()) {
      if (!p->sceneName.empty()) to.insert(p->sceneName);
      // A lift's floors.
      to.insert(p->sceneList.begin(), p->sceneList.end());
    }
    return to;
  }
};

TEST_F(ComplaintCuresTest, EveryComplaintOfTheCatalogueIsCuredSomewhereInTheHospital) {
  const auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->thoughtBubbleData.empty());

  BootToTownMap();
  std::map<std::string, std::set<Thought>> cures;
  std::map<std::string, std::set<std::string>> doors;
  for (const std::string& room : kHospital) {
    OpenHospitalRoom(room);
    ASSERT_EQ(ActiveScene(), room);
    cures[room] = CuresHere();
    doors[room] = DoorsHere();
  }
  // The building: its floors are on the town map; from each the doors and
  // the lift lead on, one after another.
  std::set<std::string> reach;
  std::vector<std::string> todo{"GroundFloor", "FirstFloor", "SecondFloor"};
  while (!todo.empty()) {
    const std::string at = todo.back();
    todo.pop_back();
    if (!reach.insert(at).second) continue;
    for (const std::string& next : doors[at])
      if (cures.count(next)) todo.push_back(next);
  }
  EXPECT_EQ(reach.size(), kHospital.size()) << "every hospital room is reached through a door";
  std::set<Thought> within;
  for (const std::string& r : reach) within.insert(cures[r].begin(), cures[r].end());
  for (const Game::ThoughtBubble& entry : catalogue->thoughtBubbleData)
    EXPECT_TRUE(within.count(entry.thoughtType)) << Game::ToString(entry.thoughtType) << " has no cure in the hospital";
}

// Each house can end at least one complaint the catalogue holds, so its
// characters think only of things the child can give them there.
TEST_F(ComplaintCuresTest, EveryHouseOfTheTownCuresSomeComplaintOfTheCatalogue) {
  const auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  std::set<Thought> shown;
  for (const Game::ThoughtBubble& entry : catalogue->thoughtBubbleData) shown.insert(entry.thoughtType);

  BootToTownMap();
  for (const std::string& room : kTownRooms) {
    Open(room);
    bool any = false;
    for (Thought t : CuresHere()) any = any || shown.count(t) > 0;
    EXPECT_TRUE(any) << room << " cures no complaint of the catalogue";
    LeaveToTown();
  }
}

// In the ice-cream shop a character placed by the child thinks, one thought
// after another, only of what the shop holds the cure for.
TEST_F(ComplaintCuresTest, AThoughtInTheIceCreamShopAsksOnlyForWhatTheShopCanGive) {
  BootToTownMap();
  Open("IceCreamShop");
  Seconds(0.5);
  const std::set<Thought> cures = CuresHere();
  const auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_LT(cures.size(), catalogue->thoughtBubbleData.size()) << "the shop is not a hospital";

  engine::Random::InitState(17);
  auto* palette = Room()->Handler<Game::GameSystemHandler>()->palette.get();
  ASSERT_NE(palette, nullptr);
  Game::PaletteObject* placed = Placed(kBoy);
  if (!placed) placed = testing_support::DragOutOfPalette(Room(), palette, kBoy, {0, -8, 0});
  auto* boy = dynamic_cast<Game::CharacterBehaviour*>(placed);
  ASSERT_NE(boy, nullptr);
  Game::ThoughtBehaviour* thoughts = boy->thought.get();
  ASSERT_NE(thoughts, nullptr);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(RunUntil([&] { return thoughts->IsThoughtPresent(); }, Game::ThoughtBehaviour::kMaxInterval + 5))
        << "round " << round;
    const Thought t = thoughts->CurrentThought();
    EXPECT_TRUE(cures.count(t)) << Game::ToString(t) << " has no cure in the shop";
    EXPECT_TRUE(thoughts->IsBubbleShown());
    // Answered, the next wait begins.
    thoughts->CheckThought(t);
    ASSERT_FALSE(thoughts->IsThoughtPresent());
  }
}

}  // namespace
