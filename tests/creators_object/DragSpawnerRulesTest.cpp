/*
 * Pins the limits that tell a sticker pull from other touches: how far and which way a drag must
 * go to spawn, and how little movement still counts as a tap.
 */
#include <gtest/gtest.h>

#include "creators/object/DragSpawnerRules.h"

namespace {

using Game::DragSpawnerRules;

TEST(DragSpawnerRulesTest, ASidewaysDragPastTheThresholdSpawnsASticker) {
  struct Case {
    bool horizontal;
    float dx, dy;
    bool spawns;
  };
  // The limit lies between 24 and 26 in either direction. At (26, 30) the vertical part is larger,
  // so nothing spawns.
  for (const Case& c : {Case{true, 24, 0, false}, Case{true, 26, 10, true}, Case{true, 26, 30, false},
                        Case{true, -26, 0, true}, Case{false, 40, 0, false}}) {
    EXPECT_EQ(DragSpawnerRules::ShouldSpawn(c.horizontal, {c.dx, c.dy}), c.spawns) << c.dx << "," << c.dy;
  }
  EXPECT_TRUE(DragSpawnerRules::IsHorizontalStart({3, 2}));
  // A tie does not count as horizontal.
  EXPECT_FALSE(DragSpawnerRules::IsHorizontalStart({2, 2}));
}

TEST(DragSpawnerRulesTest, OnlyASmallMovementIsATap) {
  EXPECT_TRUE(DragSpawnerRules::IsTap({3, 0}));   // squared 9
  EXPECT_FALSE(DragSpawnerRules::IsTap({4, 0}));  // squared 16
  EXPECT_FALSE(DragSpawnerRules::IsTap({3, 1}));  // squared 10
}

}  // namespace
