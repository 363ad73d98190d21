// Things lying loose in the shipped rooms are there when the room opens and
// still there after the child leaves and comes back (each kind writes a
// record the room can make it again from).
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"

namespace {

// Each case boots to the town map, opens one room, notes where a named object lies, leaves,
// restarts and opens the room again to compare the object's x position. The case carries the room,
// the object and which of two opening routes to use. Both visits call the same opener, so the two
// positions are measured under like conditions.
struct LooseThing {
  const char* room;
  const char* object;
  bool hospital;
};

class PlacedWearablesTest : public ShippedRoomTest, public ::testing::WithParamInterface<LooseThing> {
 protected:
  void OpenIt(const LooseThing& p) {
    if (p.hospital) {
      OpenHospitalRoom(p.room);
    } else {
      Open(p.room);
      Seconds(1);
    }
  }
};

TEST_P(PlacedWearablesTest, ItLiesInItsRoomAndStaysThereAfterReopening) {
  const LooseThing p = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  OpenIt(p);
  Core::IObject* first = Named(p.object);
  ASSERT_NE(first, nullptr) << p.object << " in " << p.room;
  // Copied out now, because the object belongs to the room that is about to be left and must be
  // looked up afresh afterwards.
  const engine::Vector3 at = first->Position();

  LeaveToTown();
  Restart();
  NoCharactersStanding();
  OpenIt(p);
  Core::IObject* again = Named(p.object);
  ASSERT_NE(again, nullptr) << p.object << " after reopening " << p.room;
  EXPECT_NEAR(again->Position().x, at.x, 1e-2);
}

// The name generator joins room and object, giving for example ClothesShopYellowBoots. Each pair
// must stay unique and alphanumeric, as gtest demands of case names.
INSTANTIATE_TEST_SUITE_P(Cases, PlacedWearablesTest,
                         ::testing::Values(LooseThing{"ClothesShop", "YellowBoots", false},
                                           LooseThing{"Mansion02", "SwingSeat", false},
                                           LooseThing{"CheckupRoom", "Glasses", true},
                                           LooseThing{"CheckupRoom", "LensGlasses", true},
                                           LooseThing{"CheckupRoom", "FaceMask", true},
                                           LooseThing{"DeliveryRoom", "NewBornBonnet", true},
                                           LooseThing{"FirstFloor", "ToddlerCap", true},
                                           LooseThing{"FirstFloor", "ToddlerShoes", true}),
                         [](const auto& info) { return std::string(info.param.room) + info.param.object; });

}  // namespace
