// The play room's bubble wand: held over the bubble hoop on the wall it
// blows bubbles, and stops once it leaves the hoop.
#include <gtest/gtest.h>

#include "ShippedRoomFixture.h"
#include "engine/render/ParticleSystem.h"
#include "props/IOHoverDrag.h"

namespace {

class BubbleWandTest : public ShippedRoomTest {};

TEST_F(BubbleWandTest, TheWandBlowsBubblesOnlyWhileHeldOverTheHoop) {
  BootToTownMap();
  NoCharactersStanding();
  Open("ModernHome02");
  Seconds(1);
  auto* wand = Named("BubbleWand") ? Named("BubbleWand")->GetComponent<Game::IOHoverDrag>() : nullptr;
  ASSERT_NE(wand, nullptr);
  ASSERT_NE(wand->particleEffect.get(), nullptr);
  EXPECT_FALSE(wand->particleEffect->isEmitting());

  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("BubbleWand", x0, y0));
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("BubbleHoop", x1, y1));
  // A held object rides above the finger (screen y grows upward).
  const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
  y1 -= wand->elevationOffset * pixelsPerUnit;
  nlohmann::json steps = nlohmann::json::array({{{"down", {x0, y0}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10}}, {"id", 0}});
  steps.push_back({{"frames", 40}});
  Run(steps);
  EXPECT_TRUE(wand->particleEffect->isEmitting()) << "over the hoop";

  // Carried away from the hoop, it stops.
  Run(nlohmann::json::array({{{"move", {x0, y0}}, {"id", 0}}, {{"frames", 40}}}));
  EXPECT_FALSE(wand->particleEffect->isEmitting());
  Run(nlohmann::json::array({{{"up", {x0, y0}}, {"id", 0}}, {{"frames", 30}}}));
  EXPECT_FALSE(wand->particleEffect->isEmitting());
}

}  // namespace
