// A child makes a character: in the Clinic the palette's creator tab shows
// the silhouette; its tap opens the creator, where an empty slot, Random, a
// typed name and back make a character. Back in the Clinic the creator tab
// offers it; dragged into the room it stays there across a leave and a
// restart, with the look the creator gave it.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatorFixture.h"
#include "PaletteDrag.h"
#include "characters/CharacterBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr const char* kSlot = "CustomCharacters/SLOT_0";

class CreatorRoadTest : public CreatorTest {
 protected:
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  void OpenClinicFromTown() {
    PressPlay();
    Seconds(1);
    ASSERT_TRUE(OpenBuilding("Clinic", "Clinic"));
    Seconds(1);
  }
  void OpenCreatorTab() {
    TapObject("ToggleButton");
    Seconds(1);
    TapObject("Category_creator");
    Seconds(0.5);
  }
  // What the record names for one part: the "skin" or "wearables" entry's key.
  static std::string Named(const json& record, const char* group, const char* part, const char* key) {
    const json* n = &record;
    for (const char* k : {group, part}) {
      if (!n->is_object() || !n->contains(k)) return "";
      n = &(*n)[k];
    }
    return n->is_object() && n->contains(key) && (*n)[key].is_string() ? (*n)[key].get<std::string>() : "";
  }
};

TEST_F(CreatorRoadTest, ACharacterMadeFromTheClinicsPaletteStandsInTheClinicAfterARestart) {
  VersionResetDone();
  BootToTownMap();
  OpenClinicFromTown();
  OpenCreatorTab();
  ASSERT_NE(engine::ScriptRunner::FindActive(Game::PalettePlaceHolder::kSilhouetteName), nullptr);
  TapObject(Game::PalettePlaceHolder::kSilhouetteName);
  ASSERT_TRUE(WaitReady());

  // An empty slot, Random, a name, back.
  TapSlot(0);
  Game::CharacterMannequin* made = InHand();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->CustomizedGuid(), kSlot);
  Tap("RandomButton");
  EXPECT_FALSE(made->eyeGuid.empty());
  // The field holds the drawn name: rubbed out, then typed.
  TapUI("NameField");
  Frames(2);
  const size_t letters = made->CharacterName().size();
  for (size_t i = 0; i < letters + 2; ++i) {
    engine::Input::KeyDown(engine::KeyCode::Backspace);
    Frames(1);
    engine::Input::KeyUp(engine::KeyCode::Backspace);
    Frames(1);
  }
  engine::Input::TextInput("Zoe");
  Frames(2);
  BackToLists();
  ASSERT_TRUE(Exists(kSlot));
  const json slot = ReadJson(kSlot);
  EXPECT_EQ(slot["CharacterName"], "Zoe");
  EXPECT_TRUE(Exists("CustomCharacters/Screenshots/SLOT_0.png"));
  EXPECT_TRUE(ReadJson("CharacterPalette.json").contains(kSlot));
  // The slot cell shows the name.
  auto* cell = Part("SlotCell_0")->gameObject()->GetComponent<Game::CharacterSlotCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->currentMannequin.get(), made);

  // Back to the Clinic: the creator tab offers the new character.
  Back();
  ASSERT_TRUE(WaitScene("Clinic"));
  Seconds(1);
  OpenCreatorTab();
  const auto creatorTab = Palette()->database.GetTab(Game::CharacterDatabase::Creator).characters;
  EXPECT_NE(std::find(creatorTab.begin(), creatorTab.end(), kSlot), creatorTab.end());
  Game::PaletteObject* placed =
      testing_support::DragOutOfPalette(Room(), Palette(), kSlot, engine::Vector3{0, -1.5f, 0});
  ASSERT_NE(placed, nullptr);
  Seconds(1.5);
  ASSERT_NE(Placed(kSlot), nullptr);

  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Restart();
  OpenClinicFromTown();
  Game::PaletteObject* back = Placed(kSlot);
  ASSERT_NE(back, nullptr);
  auto* adult = dynamic_cast<Game::CharacterBehaviour*>(back);
  ASSERT_NE(adult, nullptr);
  // The same look: the room character shows what the slot names.
  const json record = adult->GetCustomizableData().node;
  for (auto [part, key] : {std::pair{"eyeHandler", "eyeBall"}, std::pair{"mouthHandler", "mouth"},
                           std::pair{"noseHandler", "nose"}, std::pair{"eyebrowHandler", "eyebrow"}}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(Named(record, "skin", part, key), Named(slot, "skin", part, key));
  }
  EXPECT_EQ(adult->skinData.eyeHandler.renderers.front()->sprite(),
            Game::CharacterMannequin::GetSprite(Named(slot, "skin", "eyeHandler", "eyeBall")));
  EXPECT_EQ(adult->skinData.bodyColorHandler.ToJSON().value("color", ""),
            Named(slot, "skin", "bodyColorHandler", "color"));
  // And the same name, kept with the slot.
  EXPECT_EQ(ReadJson(kSlot)["CharacterName"], "Zoe");
}

}  // namespace
