// The creator's slot of the character palette: in a shipped room, the
// creator category shows the grey silhouette, and a tap on it opens the
// character creator scene with the creator's configuration.
#include <gtest/gtest.h>

#include <string>

#include "AppShellFixture.h"
#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/SceneType.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "creators/play/GameSystemHandler.h"
#include "core/InteractiveSystem.h"
#include "engine/app/ScriptRunner.h"

namespace {

using Core::Palette::State;

class PaletteCreatorTest : public AppShellTest {};

TEST_F(PaletteCreatorTest, TheSilhouetteOpensTheCharacterCreator) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
  Seconds(1);
  Game::CharacterPalette* palette = Room()->Handler<Game::GameSystemHandler>()->palette.get();
  ASSERT_NE(palette, nullptr);
  TapObject("ToggleButton");
  Seconds(1);
  ASSERT_EQ(palette->IsShowing, State::Visible);
  TapObject("Category_creator");
  Seconds(0.5);
  EXPECT_EQ(palette->currentCharacterCategoryIndex, 50);
  ASSERT_NE(engine::ScriptRunner::FindActive(Game::PalettePlaceHolder::kSilhouetteName), nullptr);

  TapObject(Game::PalettePlaceHolder::kSilhouetteName);
  ASSERT_TRUE(WaitScene(Game::PalettePlaceHolder::kCreatorScene));
  const auto opened = EventTexts("Scene_Opened");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "Palette_CharacterCreator");
  const auto entry = gm()->historyS.Peek();
  EXPECT_EQ(entry.first, "CharacterCreator");
  EXPECT_EQ(Game::PP_JSONHelper::GetSceneIDName(entry.second).value_or(""), "CharacterCreator");
  EXPECT_EQ(Game::PP_JSONHelper::GetNextSceneType(entry.second), Game::SceneType::CHARACTER_CREATOR);
  EXPECT_EQ(entry.second.value("CharacterCreator", false), true);
  // Back leads to the room again.
  Back();
  EXPECT_TRUE(WaitScene("Clinic"));
}

}  // namespace
