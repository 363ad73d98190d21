// The ward's toddler and new-born: the toddler sits on the floor, the
// new-born sleeps in the cot, both found so again after the ward is left and
// reopened and after the app restarts; the toddler dresses in the ward's
// toddler clothes and keeps them.
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"
#include "characters/BabyCharacter.h"
#include "characters/NewBornCharacter.h"
#include "characters/PaletteObject.h"
#include "objects/IEBed.h"
#include "ShippedGuids.h"

namespace {
constexpr const char* kCot = "c9f0ed87feeec757fb5632487f1a8980";
constexpr const char* kTrousers = "fb33fa98dc28669d3cb5371523431b60";

class WardBabies : public ShippedRoomTest {
 protected:
  template <class T>
  T* Placed(const std::string& guid) const {
    for (T* t : Room()->GetComponentsInChildren<T>(true))
      if (t->PreferredGuid() == guid && t->gameObject()->activeInHierarchy()) return t;
    return nullptr;
  }
  void ExpectBabiesInPlace() {
    Seconds(1.5);
    auto* toddler = Placed<Game::BabyCharacter>(kBaby);
    auto* newBorn = Placed<Game::NewBornCharacter>(kNewBorn);
    ASSERT_NE(toddler, nullptr);
    ASSERT_NE(newBorn, nullptr);
    EXPECT_EQ(toddler->CurrentStateName(), "Sit");
    EXPECT_EQ(toddler->Parent(), nullptr);
    EXPECT_GT(toddler->Position().x, -4);
    EXPECT_EQ(newBorn->CurrentStateName(), "Sleep");
    Game::IEBed* cot = nullptr;
    for (Game::IEBed* b : Room()->GetComponentsInChildren<Game::IEBed>(true))
      if (b->GetPrefabGuidForStaticObject() == kCot) cot = b;
    ASSERT_NE(cot, nullptr);
    EXPECT_EQ(newBorn->CurrentBed.get(), cot);
    EXPECT_GT(cot->Position().x, -4);
  }
};

TEST_F(WardBabies, TheToddlerSitsAndTheNewBornSleepsInTheCotAcrossReopeningAndRestart) {
  BootToTownMap();
  Open("FirstFloor");
  ExpectBabiesInPlace();

  // Dressed in the ward's trousers, it keeps them.
  DragOnto("ToddlerTrousers", "Baby");
  auto* toddler = Placed<Game::BabyCharacter>(kBaby);
  ASSERT_NE(toddler, nullptr);
  ASSERT_NE(toddler->babyWearablesData.bodyWearHandler.current.get(), nullptr);
  EXPECT_EQ(toddler->babyWearablesData.bodyWearHandler.current->PrefabGuid(), kTrousers);

  LeaveToTown();
  Open("FirstFloor");
  ExpectBabiesInPlace();
  toddler = Placed<Game::BabyCharacter>(kBaby);
  ASSERT_NE(toddler->babyWearablesData.bodyWearHandler.current.get(), nullptr);
  EXPECT_EQ(toddler->babyWearablesData.bodyWearHandler.current->PrefabGuid(), kTrousers);

  LeaveToTown();
  Restart();
  Open("FirstFloor");
  ExpectBabiesInPlace();
}

// The cot lays the new-born down by its pillow, never by where it lay before,
// so it lies at one place however often the ward is opened.
TEST_F(WardBabies, TheNewBornLiesInTheCotWhereItLayAfterTenReopenings) {
  BootToTownMap();
  Open("FirstFloor");
  ExpectBabiesInPlace();
  const engine::Vector3 first = Placed<Game::NewBornCharacter>(kNewBorn)->Position();
  for (int visit = 1; visit <= 10; ++visit) {
    SCOPED_TRACE(visit);
    LeaveToTown();
    if (visit == 5) Restart();
    Open("FirstFloor");
    ExpectBabiesInPlace();
    const engine::Vector3 now = Placed<Game::NewBornCharacter>(kNewBorn)->Position();
    EXPECT_NEAR(now.x, first.x, 1e-3f);
    EXPECT_NEAR(now.y, first.y, 1e-3f);
  }
}

}  // namespace
