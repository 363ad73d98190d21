// A pet let go on the floor runs the way it faces, and ends its run where the
// child can still see all of it: near an edge of the view it turns round.
#include <gtest/gtest.h>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/PetBehaviour.h"
#include "creators/play/GameSystemHandler.h"

namespace {

struct RunCase {
  const char* where;
  float fromRight;  // world units between the drop point and the view's right edge
  bool turns;       // the run would leave the view: it runs back instead
};

std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.where; }

class PetRunTest : public ShippedRoomTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PetRunTest, ADroppedPetRunsAndStaysInTheView) {
  const RunCase c = GetParam();
  BootToTownMap();
  NoCharactersStanding();
  Open("ModernHome01");
  auto* play = Room()->Handler<Game::GameSystemHandler>();
  ASSERT_NE(play, nullptr);
  const float viewLeft = Room()->Camera()->transform()->position().x - Room()->cameraSize.x / 2;
  const float viewRight = viewLeft + Room()->cameraSize.x;
  const engine::Vector3 drop{viewRight - c.fromRight, -8.8f, 0};
  auto* pet = dynamic_cast<Game::PetBehaviour*>(
      testing_support::DragOutOfPalette(Room(), play->palette.get(), kPuppy, drop));
  ASSERT_NE(pet, nullptr);
  const float landed = pet->Position().x;
  // The run is a 2 s move; it is over once the pet stands still again.
  float last = landed;
  int still = 0;
  ASSERT_TRUE(RunUntil([&] {
    const float x = pet->Position().x;
    still = x == last ? still + 1 : 0;
    last = x;
    return std::fabs(x - landed) > 1 && still > 10;
  }, 10));
  EXPECT_GE(pet->Left(), viewLeft - 1e-3f);
  EXPECT_LE(pet->Right(), viewRight + 1e-3f);
  if (c.turns)
    EXPECT_LT(pet->Position().x, landed) << "it ran back into the room";
  else
    EXPECT_GT(pet->Position().x, landed) << "it ran the way it faced";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PetRunTest,
                         ::testing::Values(RunCase{"mid-room", 8.0f, false}, RunCase{"near the right edge", 2.0f, true}));

}  // namespace
