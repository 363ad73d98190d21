// A child makes a toddler: in an empty human slot the kind entry on top of
// the categories opens the kinds, the toddler's cell swaps the figure for the
// toddler mannequin, Random dresses it from the toddler's own items, and back
// saves a toddler the palette's creator tab offers and the Clinic takes in.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatorFixture.h"
#include "PaletteDrag.h"
#include "characters/BabyCharacter.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/character/BabyMannequin.h"
#include "creators/play/GameSystemHandler.h"

namespace {

constexpr const char* kSlot = "CustomCharacters/SLOT_0";

class ToddlerCreatorTest : public CreatorTest {
 protected:
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
};

TEST_F(ToddlerCreatorTest, AToddlerMadeInAHumanSlotJoinsTheCreatorTabAndTheClinic) {
  VersionResetDone();
  BootToTownMap();
  OpenCreator();
  TapSlot(0);
  Tap("KindEntry");
  // The kinds, in the editor's order: the adult, then the toddler.
  ASSERT_TRUE(RunUntil([] { return engine::ScriptRunner::FindActive("KindCell_1") != nullptr; }, 5));
  Tap("KindCell_1");
  auto* toddler = dynamic_cast<Game::BabyMannequin*>(Editor()->character.get());
  ASSERT_NE(toddler, nullptr);
  EXPECT_EQ(toddler->CustomizedGuid(), kSlot) << "the same slot, another kind";
  Tap("RandomButton");
  EXPECT_FALSE(toddler->bodyWearPrefabGuid.empty());
  BackToLists();
  ASSERT_TRUE(Exists(kSlot));
  const json slot = ReadJson(kSlot);
  EXPECT_EQ(slot["MannequinGuid"], toddler->mannequinGuid);
  EXPECT_EQ(slot["wearables"]["bodyWear"]["guid"], toddler->bodyWearPrefabGuid);
  EXPECT_TRUE(slot.contains("CharacterName"));

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  PressPlay();
  Seconds(1);
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  Seconds(1);
  TapObject("ToggleButton");
  Seconds(1);
  TapObject("Category_creator");
  Seconds(0.5);
  const auto tab = Palette()->database.GetTab(Game::CharacterDatabase::Creator).characters;
  EXPECT_NE(std::find(tab.begin(), tab.end(), kSlot), tab.end());
  Game::PaletteObject* placed =
      testing_support::DragOutOfPalette(Room(), Palette(), kSlot, engine::Vector3{0, -1.5f, 0});
  ASSERT_NE(placed, nullptr);
  Seconds(1.5);
  auto* inRoom = dynamic_cast<Game::BabyCharacter*>(Placed(kSlot));
  ASSERT_NE(inRoom, nullptr);
}

}  // namespace
