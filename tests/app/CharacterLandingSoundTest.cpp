// Toddlers and new-borns let go over the floor land with the people's thud,
// not the sound of a dropped object.
#include <gtest/gtest.h>

#include <string>

#include "PaletteDrag.h"
#include "ShippedGuids.h"
#include "ShippedRoomFixture.h"
#include "characters/PaletteObject.h"
#include "creators/play/GameSystemHandler.h"
#include "foundation/sound/SoundManager.h"

namespace {

int Heard(const std::string& sound) {
  Game::SoundManager* s = Game::SoundManager::Instance();
  int n = 0;
  for (const std::string& id : s ? s->played() : std::vector<std::string>{}) n += id == sound;
  return n;
}

class CharacterLandingSoundTest : public ShippedRoomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CharacterLandingSoundTest, AToddlerOrANewBornLandsWithTheCharacterDrop) {
  BootToTownMap();
  NoCharactersStanding();
  Open("ModernHome01");
  auto* play = Room()->Handler<Game::GameSystemHandler>();
  ASSERT_NE(play, nullptr);
  const int thuds = Heard("character drop"), objects = Heard("object spawn");
  // Let go high over an empty stretch of floor: it falls and lands.
  Game::PaletteObject* little =
      testing_support::DragOutOfPalette(Room(), play->palette.get(), GetParam(), {3.2f, -3.0f, 0});
  ASSERT_NE(little, nullptr);
  EXPECT_TRUE(RunUntil([&] { return Heard("character drop") > thuds; }, 5)) << "no thud on landing";
  EXPECT_EQ(Heard("object spawn"), objects) << "it landed like an object";
}

INSTANTIATE_TEST_SUITE_P(Shipped, CharacterLandingSoundTest, ::testing::Values(kBaby, kNewBorn));

}  // namespace
