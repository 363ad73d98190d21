// The workshop's conveyor belt: what is dropped on it rides along its path,
// round and round on a looping belt, or off the end of an end-stop belt onto
// the floor in front of it. Adults ride only where the belt allows them, and
// are never saved with it; riders come back on the belt after a restart.
#include <gtest/gtest.h>

#include <cmath>

#include "PaletteDrag.h"
#include "PropRoomFixture.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/BezierPath.h"
#include "props/mechanics/IOConveyorBelt.h"
#include "ShippedGuids.h"

using engine::Vector3;
using Game::IOConveyorBelt;

namespace {

class ConveyorBeltRoomTest : public PropRoomTest {
 protected:
  IOConveyorBelt* Belt() const { return Get<IOConveyorBelt>("ConveyorBelt"); }
  // A duck brought into the room on the floor left of the belt and dropped on it.
  Core::IObject* DuckOnTheBelt() {
    Core::IObject* duck = Room()->GenerateIObject({{"guid", kDuck}, {"pos", {0.6, -8.6, 7}}});
    EXPECT_NE(duck, nullptr);
    if (!duck) return nullptr;
    duck->SetName("Duck");
    Frames(2);
    DragOnto("Duck", "ConveyorBelt", 0);
    return duck;
  }
  bool Rides(Core::IObject* o) const {
    for (const auto& c : Belt()->conveyorItems)
      if (c.item.get() == o) return true;
    return false;
  }
};

TEST_F(ConveyorBeltRoomTest, AnEndStopBeltDropsItsRiderAtTheEndOntoTheFloorInFront) {
  Open("SecondFloor");
  IOConveyorBelt* belt = Belt();
  ASSERT_NE(belt, nullptr);
  ASSERT_FALSE(belt->repeatPathOnEnd);
  ASSERT_LT(belt->beltMoveSpeed, 0) << "carried toward the path's end";
  Core::IObject* duck = DuckOnTheBelt();
  ASSERT_NE(duck, nullptr);
  ASSERT_EQ(duck->Parent(), belt);
  EXPECT_FALSE(Rides(duck)) << "it rides once it has reached the path";
  Frames(12);
  ASSERT_TRUE(Rides(duck));
  const float length = belt->path->length();
  const Vector3 end = belt->path->GetPointAtDistance(length, engine::EndOfPath::Stop);
  float lastDistance = 0, lastX = duck->Position().x;
  for (int i = 0; i < 600 && duck->Parent() == belt; ++i) {
    EXPECT_NEAR(duck->Bottom(), end.y, 0.02f) << "it rides with its bottom on the path";
    lastDistance = belt->conveyorItems.front().initialDistance;
    lastX = duck->Position().x;
    Frames(1);
  }
  ASSERT_NE(duck->Parent(), belt) << "it fell off";
  EXPECT_LT(std::fabs(length - lastDistance), 0.25f + std::fabs(belt->beltMoveSpeed) / 60);
  EXPECT_GT(lastX, end.x - 0.25f - 0.05f);
  EXPECT_TRUE(belt->conveyorItems.empty());
  Seconds(1.5);
  EXPECT_NEAR(duck->Bottom(), belt->Bottom(), 0.02f) << "down on the floor level of the belt";
  EXPECT_NEAR(duck->Position().z, belt->Position().z - 0.1f, 0.01f) << "just in front of it";
}

struct LoopCase {
  const char* name;
  float speed;
};

class LoopingBeltTest : public ConveyorBeltRoomTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingBeltTest, ALoopingBeltWrapsItsRiderRoundFromOneEndToTheOther) {
  Open("SecondFloor");
  IOConveyorBelt* belt = Belt();
  ASSERT_NE(belt, nullptr);
  belt->repeatPathOnEnd = true;
  belt->beltMoveSpeed = GetParam().speed;
  Core::IObject* duck = DuckOnTheBelt();
  ASSERT_NE(duck, nullptr);
  Frames(12);
  ASSERT_TRUE(Rides(duck));
  const float length = belt->path->length();
  int wraps = 0;
  float x = duck->Position().x;
  // Longer than one round: a positive speed carries it toward the path's
  // start (left), a negative one toward its end (right).
  const int frames = static_cast<int>(length / std::fabs(belt->beltMoveSpeed) * 60) + 30;
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    const float now = duck->Position().x;
    const float step = now - x;
    if (std::fabs(step) > length / 2) {
      ++wraps;
      EXPECT_EQ(step > 0, belt->beltMoveSpeed > 0) << "it comes back in at the other end";
    } else {
      EXPECT_EQ(step < 0, belt->beltMoveSpeed > 0) << "frame " << i;
    }
    x = now;
  }
  EXPECT_EQ(wraps, 1);
  EXPECT_EQ(duck->Parent(), belt) << "a looping belt keeps its riders";
}

INSTANTIATE_TEST_SUITE_P(Workshop, LoopingBeltTest,
                         testing::Values(LoopCase{"TowardTheStart", 2.0f}, LoopCase{"TowardTheEnd", -2.0f}),
                         [](const testing::TestParamInfo<LoopCase>& i) { return std::string(i.param.name); });

TEST_F(ConveyorBeltRoomTest, AnAdultRidesOnlyWhereAllowedAndIsNeverSavedWithTheBelt) {
  Open("SecondFloor");
  IOConveyorBelt* belt = Belt();
  ASSERT_NE(belt, nullptr);
  belt->repeatPathOnEnd = true;
  auto* palette = Room()->Handler<Game::GameSystemHandler>()->palette.get();
  Core::IObject* girl = testing_support::DragOutOfPalette(Room(), palette, kGirl, {4.6f, -6.0f, 7});
  ASSERT_NE(girl, nullptr);
  Seconds(1);
  EXPECT_NE(girl->Parent(), belt) << "refused without handleCharacter";

  belt->handleCharacter = true;
  ASSERT_TRUE(belt->OnHandleInteractee(girl));
  Frames(12);
  EXPECT_TRUE(Rides(girl));
  Core::IObject* duck = DuckOnTheBelt();
  Frames(12);
  ASSERT_TRUE(Rides(duck));
  const nlohmann::json record = belt->ToJSON(nlohmann::json::object());
  ASSERT_EQ(record["children"].size(), 1u) << record.dump();
  EXPECT_EQ(record["children"][0]["guid"], kDuck);
  EXPECT_TRUE(record["children"][0].contains("localPos"));
}

TEST_F(ConveyorBeltRoomTest, ARiderComesBackOnTheBeltNearWhereItWasAfterARestart) {
  Open("SecondFloor");
  IOConveyorBelt* belt = Belt();
  ASSERT_NE(belt, nullptr);
  // Held still so it is on the belt when the room is left.
  belt->beltMoveSpeed = 0;
  Core::IObject* duck = DuckOnTheBelt();
  Frames(12);
  ASSERT_TRUE(Rides(duck));
  const float x = duck->Position().x;
  LeaveToTown();
  const nlohmann::json saved = SavedRoom("SecondFloor");
  ASSERT_EQ(saved["SceneItems"]["ConveyorBelt"]["children"].size(), 1u) << saved.dump().substr(0, 3000);
  Restart();
  Open("SecondFloor");
  belt = Belt();
  ASSERT_NE(belt, nullptr);
  Frames(12);
  ASSERT_EQ(belt->conveyorItems.size(), 1u);
  Core::IObject* back = belt->conveyorItems.front().item.get();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->PrefabGuid(), kDuck);
  // From where it was saved, carried on a little while the room opened.
  EXPECT_GE(back->Position().x, x - 0.01f);
  EXPECT_LT(back->Position().x, x + 1.5f);
  EXPECT_NEAR(back->Bottom(), belt->path->GetPointAtDistance(0).y, 0.02f);
}

}  // namespace

namespace {

// The band is seen to run: its marks travel toward the path's end at the
// belt's speed and wrap round to the start, and the rollers turn clockwise.
TEST_F(ConveyorBeltRoomTest, TheBandsMarksTravelWithTheBeltAndTheRollersTurn) {
  Open("SecondFloor");
  IOConveyorBelt* belt = Belt();
  ASSERT_NE(belt, nullptr);
  ASSERT_GE(belt->beltMarks.size(), 2u);
  ASSERT_FALSE(belt->rollers.empty());
  engine::Transform* mark = belt->beltMarks[0].get();
  engine::Transform* roller = belt->rollers[0].get();
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(roller, nullptr);
  const float length = belt->path->length();
  const Vector3 start = belt->path->GetPointAtDistance(0);
  const Vector3 end = belt->path->GetPointAtDistance(length, engine::EndOfPath::Stop);
  // Marks ride on the band, spread along it.
  for (auto& m : belt->beltMarks) {
    EXPECT_NEAR(m->position().y, start.y + belt->beltMarkOffset.y, 1e-3);
    EXPECT_GE(m->position().x, start.x - 1e-3);
    EXPECT_LE(m->position().x, end.x + 1e-3);
  }
  const float x0 = mark->position().x;
  const float angle0 = roller->localEulerAngles().z;
  Seconds(0.5);
  const float moved = mark->position().x - x0;
  EXPECT_NEAR(moved, -belt->beltMoveSpeed * 0.5f, 0.1f) << "toward the end at the belt's speed";
  const float turned = std::fmod(angle0 - roller->localEulerAngles().z + 360.0f, 360.0f);
  EXPECT_GT(turned, 1.0f) << "clockwise";
  EXPECT_LT(turned, 359.0f);
  // A mark reaching the end comes back at the start.
  bool wrapped = false;
  float last = mark->position().x;
  for (double t = 0; t < length / std::fabs(belt->beltMoveSpeed) + 1 && !wrapped; t += 0.1) {
    Seconds(0.1);
    wrapped = mark->position().x < last - 1;
    last = mark->position().x;
  }
  EXPECT_TRUE(wrapped);
}

}  // namespace
