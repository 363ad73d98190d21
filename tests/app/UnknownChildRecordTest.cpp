// A record no catalogue knows (an object of a newer version, a lost custom
// asset) inside what a holder keeps: the holder keeps it as read and writes it
// back in its place, through leaves and restarts, until something real takes
// its single slot.
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"
#include "foundation/storage/StorageManager.h"

namespace {

using nlohmann::json;

constexpr const char* kGhost = "00000000000000000000000000000bad";

json Ghost() {
  return {{"name", "Ghost"},
          {"guid", kGhost},
          {"localPos", {0, 0.4, -0.05}},
          {"pos", {0, -8, 7}},
          {"fromALaterVersion", {{"wings", 2}, {"glow", {true, false}}}}};
}

struct KeptCase {
  const char* scene;
  const char* item;  // the top-level record of the room's save holding the ghost
  const char* at;    // where in that record the ghost is put
};

std::ostream& operator<<(std::ostream& os, const KeptCase& c) { return os << c.scene << " " << c.item << c.at; }

class UnknownChildRecordTest : public ShippedRoomTest {
 protected:
  static std::string File(const std::string& scene) { return "premade_rooms/" + scene + ".json"; }
  // The saved record of the room's object of that name: a saved object, or a
  // fixed part of the scene.
  static json* Item(json& room, const std::string& name) {
    if (auto items = room.find("items"); items != room.end())
      for (json& item : *items)
        if (item.value("name", "") == name) return &item;
    auto fixed = room.find("SceneItems");
    return fixed != room.end() && fixed->contains(name) ? &(*fixed)[name] : nullptr;
  }
  // The room's own save (written once by opening and leaving it) with the
  // ghost put in at `c.at` of item `c.item`.
  json SaveWithGhost(const KeptCase& c) {
    Open(c.scene);
    LeaveToTown();
    json room = SavedRoom(c.scene);
    json* item = Item(room, c.item);
    EXPECT_NE(item, nullptr) << c.item;
    if (!item) return room;
    (*item)[json::json_pointer(c.at)] = Ghost();
    EXPECT_TRUE(Game::StorageManager::Write(File(c.scene), room.dump()));
    return room;
  }
};

class KeptInPlace : public UnknownChildRecordTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptInPlace, TheUnknownRecordIsWrittenBackInItsPlaceThroughLeavesAndARestart) {
  const KeptCase c = GetParam();
  BootToTownMap();
  const json expected = SaveWithGhost(c);
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    log.Clear();
    Open(c.scene);
    EXPECT_EQ(log.Count(std::string(kGhost) + " Not Found; its record is kept and saved again as it was"), 1);
    LeaveToTown();
    // The ghost in its place, and everything else in the room as it was.
    EXPECT_EQ(SavedRoom(c.scene), expected);
    if (visit == 1) Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, KeptInPlace,
    ::testing::Values(KeptCase{"Clinic", "Dustbin", "/children/0"},
                      KeptCase{"Clinic", "SupplyBox", "/children/0"},
                      KeptCase{"ModernHome01", "KitchenStove", "/children/1"},
                      KeptCase{"Clinic", "WaitingChair", "/child"},
                      KeptCase{"ClothesShop", "HatStand", "/child"},
                      KeptCase{"Clinic", "DoctorScrubs", "/stacked child/stacked child"},
                      KeptCase{"ModernHome01", "SidePlate", "/stacked child/stacked child/stacked child"}),
    [](const auto& info) {
      return std::string(info.param.scene) + "_" + info.param.item;
    });

TEST_F(UnknownChildRecordTest, AnObjectDroppedIntoTheSlotTakesItFromTheUnknownRecord) {
  const KeptCase c{"Clinic", "WaitingChair", "/child"};
  BootToTownMap();
  SaveWithGhost(c);
  Open(c.scene);
  log.Clear();
  DragOnto("Teddy", "Clinic/WaitingChair");
  LeaveToTown();
  EXPECT_EQ(log.Count(std::string("takes its \"child\" from ") + kGhost), 1);
  json saved = SavedRoom(c.scene);
  json* chair = Item(saved, c.item);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->at("child").value("name", ""), "Teddy");

  // Gone for good: not back once the chair is empty again.
  Open(c.scene);
  ASSERT_NE(Named("Teddy"), nullptr);
  EXPECT_EQ(log.Count(std::string(kGhost) + " Not Found"), 0);
}

}  // namespace
