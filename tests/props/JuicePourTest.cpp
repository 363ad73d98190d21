// The juice bottle of the modern home pours when a child holds it just above
// the glass, as one does, rather than only with its cap pushed into it.
#include <gtest/gtest.h>

#include "PropRoomFixture.h"
#include "objects/IOBottle.h"
#include "objects/IOGlass.h"

namespace {

class JuicePourTest : public PropRoomTest {};

TEST_F(JuicePourTest, TheJuiceBottleHeldJustAboveTheGlassTipsAndFillsIt) {
  Open("ModernHome01");
  auto* bottle = dynamic_cast<Game::IOBottle*>(Named("JuiceBottle"));
  auto* glass = dynamic_cast<Game::IOGlass*>(Named("Glass"));
  ASSERT_TRUE(bottle && glass);
  ASSERT_GT(bottle->GetFilledValue(), 0.9f);
  ASSERT_LT(glass->GetFilledValue(), 0.01f);

  Carry(bottle, {glass->Position().x, glass->Top() + 0.1f, 0}, 10, false);
  EXPECT_TRUE(RunUntil([&] { return glass->GetFilledValue() > 0.3f; }, 5)) << "the glass fills";
  EXPECT_LT(bottle->GetFilledValue(), 0.9f) << "from the bottle";
  LetGo();
  Seconds(1);
  EXPECT_GT(glass->GetFilledValue(), 0.3f) << "the juice stays in the glass";
}

}  // namespace
