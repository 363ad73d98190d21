// The master palette in the lobby: its cards stack down from the top, a card
// pulled 2.2 units to the left hands out a new copy of its character that
// follows the finger and stays in the room, a shorter pull scrolls instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppShellFixture.h"
#include "PaletteDrag.h"
#include "foundation/GameManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/palette/CharacterContent.h"
#include "characters/palette/MasterPalette.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "creators/character/CharacterMannequin.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "tutorial/TutorialSystem.h"

namespace {

// Drives the lobby with simulated pointer input and reads back where the column, the cards and the
// handed-out copies end up. Setup opens the ground floor, goes to level 1 and taps the toggle, so
// a test starts with the room's single palette showing. Most tests then work on the list behind
// that panel: they press on a card, glide in small steps with a frame after each, and compare the
// list's drag state with the room's selection and its registered characters. The panel pointer is
// good only as long as that room stays open.
class MasterPaletteTest : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    BootToTownMap();
    OpenHospitalRoom("GroundFloor");
    // A fatal assertion inside a helper ends only that helper, so setup has to stop here itself
    // before it touches a room that may not have opened.
    if (HasFatalFailure()) return;
    Room()->scrollingListner->SetMultilevelIndex(1, true);
    Frames(2);
    auto panels = Room()->GetComponentsInChildren<Game::MasterPalette>(true);
    ASSERT_EQ(panels.size(), 1u);
    panel = panels.front();
    TapObject("MasterToggle");
    ASSERT_EQ(panel->IsShowing, Core::Palette::State::Visible);
    // The state already reads Visible right after the tap; the wait lets the panel come to rest
    // before tests take card positions for their presses.
    Seconds(1.0);
  }
  Game::CharacterContent* List() const { return panel->characterContent.get(); }
  float ColumnY() const { return List()->contentParent->localPosition().y; }
  size_t RoomCharacters() const { return Room()->Handler<Game::GameSystemHandler>()->paletteObjects.size(); }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  // Moves a finger that is already down, in equal steps that end exactly on `to`. It neither
  // presses nor lifts. The count starts at 1 because the press has put the finger at `from`; a
  // 12-step glide over 1.5 units moves 0.125 a frame.
  void Glide(engine::Vector3 from, engine::Vector3 to, int steps = 12, int pointer = 0) {
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(pointer, Screen(from + (to - from) * (static_cast<float>(i) / steps)));
      Frames(1);
    }
  }
  Game::MasterPalette* panel = nullptr;
};

TEST_F(MasterPaletteTest, ShowsOneCardPerAdultStackedDownFromTheTop) {
  ASSERT_EQ(List()->cards.size(), 3u);
  const float h = List()->CardHeight();
  EXPECT_FLOAT_EQ(h, 2.0f);
  // Each card hangs one height lower than the one before, counted from 6: with a height of 2 the
  // three sit at 4, 2 and 0.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(List()->cards[i].card->transform()->localPosition().y, 6 - h * static_cast<float>(i + 1));
  EXPECT_FLOAT_EQ(List()->topLimit, 0.0f);
  EXPECT_NEAR(panel->transform()->localPosition().x, panel->paletteShowPosition, 0.05f);
}

TEST_F(MasterPaletteTest, EachCardShowsItsAdultDressedOverTheCard) {
  ASSERT_FALSE(List()->cards.empty());
  for (const auto& card : List()->cards) {
    SCOPED_TRACE(card.guid);
    auto* figure = dynamic_cast<Game::CharacterMannequin*>(Game::CharacterContent::FigureOf(card));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ShownCharacter(), card.guid);
    EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 0.4f);
    // Drawn over its card.
    auto* group = figure->GetComponent<engine::SortingGroup>();
    auto* back = card.card->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(group && back);
    // Sorting orders compare only within one layer, so the layers must match before the higher
    // order proves anything.
    EXPECT_EQ(group->sortingLayerName(), back->sortingLayerName());
    EXPECT_GT(group->sortingOrder(), back->sortingOrder());
    // The adult's own outfit and face, not the mannequin's.
    auto* adult = dynamic_cast<Game::CharacterBehaviour*>(
        Game::AssetLoader::LoadAssetByGUID<Game::PaletteObject>(card.guid));
    ASSERT_NE(adult, nullptr);
    // The expected sprites come from the asset behind the card's guid, so the check holds whatever
    // outfit that adult wears.
    const auto& shirt = adult->wearablesData.bodyWearHandler.renderers.shirt;
    ASSERT_TRUE(shirt && shirt->sprite());
    EXPECT_EQ(Game::CharacterMannequin::SpriteOf(figure->shirtSwitchable), shirt->sprite());
    const auto& eyes = adult->skinData.eyeHandler.renderers;
    ASSERT_FALSE(eyes.empty());
    EXPECT_EQ(Game::CharacterMannequin::SpriteOf(figure->eyeBallSwitchable), eyes.front()->sprite());
    // A finger on the figure is a finger on the card.
    EXPECT_TRUE(figure->IsOnFigure({figure->transform()->position().x, figure->transform()->position().y + 0.3f}));
  }
}

// The first finger brings the column to -0.5 and stays down. The second then travels 1.5 units,
// far more than the 0.05 tolerance, so any scrolling by it would show.
TEST_F(MasterPaletteTest, ASecondFingerCannotScrollTheListWhileTheFirstDoes) {
  const engine::Vector3 first = List()->cards[2].card->transform()->position();
  const engine::Vector3 second = List()->cards[1].card->transform()->position();
  engine::Input::PointerDown(0, Screen(first));
  Frames(1);
  Glide(first, first + engine::Vector3{0, -0.5f, 0});
  Frames(5);
  EXPECT_NEAR(ColumnY(), -0.5f, 0.05f);
  engine::Input::PointerDown(1, Screen(second));
  Frames(1);
  Glide(second, second + engine::Vector3{0, -1.5f, 0}, 12, 1);
  Frames(5);
  EXPECT_NEAR(ColumnY(), -0.5f, 0.05f) << "only the first finger scrolls";
  EXPECT_EQ(List()->dragPointerId, 0);
  engine::Input::PointerUp(1, Screen(second + engine::Vector3{0, -1.5f, 0}));
  engine::Input::PointerUp(0, Screen(first + engine::Vector3{0, -0.5f, 0}));
  Frames(2);
  // The list gives up its pointer once the finger that owned it is lifted; otherwise no later
  // finger could be told apart from a drag still going on.
  EXPECT_EQ(List()->dragPointerId, Game::CharacterContent::EMPTY);
}

// One pull: `dx` is the sideways travel in world units, negative to the left, and `copies` tells
// whether a character must come out of it.
struct Pull {
  float dx;
  bool copies;
};

class PullLeft : public MasterPaletteTest, public ::testing::WithParamInterface<Pull> {};

// Both pulls also go down by 1, so the shorter one has something to scroll: -2.1 leaves no copy
// and the column at -1, -2.2 yields a copy.
TEST_P(PullLeft, APullOfTwoPointTwoHandsOutACopyAShorterOneScrolls) {
  const Pull pull = GetParam();
  const std::string guid = List()->cards[2].guid;
  const size_t before = RoomCharacters();
  const engine::Vector3 at = List()->cards[2].card->transform()->position();
  const engine::Vector3 to = at + engine::Vector3{pull.dx, -1.0f, 0};
  // Cleared so that the selection checked below can only come from this press.
  Room()->selectedIObject = nullptr;
  engine::Input::PointerDown(0, Screen(at));
  Frames(1);
  Glide(at, to);
  Frames(10);
  Game::CharacterBehaviour* copy = List()->draggedCharacter.get();
  if (pull.copies) {
    ASSERT_NE(copy, nullptr) << "the pull hands out a copy";
    EXPECT_EQ(Room()->selectedIObject.get(), copy);
    EXPECT_EQ(copy->PrefabGuid(), guid);
    EXPECT_EQ(RoomCharacters(), before + 1);
    // The list has let go of the pointer although the finger is still down; from here the drag
    // belongs to the copy.
    EXPECT_EQ(List()->dragPointerId, Game::CharacterContent::EMPTY);
    // It follows the drag.
    const engine::Vector3 further = to + engine::Vector3{-2.0f, 0, 0};
    Glide(to, further);
    Frames(10);
    // The finger went 2 units further, so a copy left behind at `to` would miss the 0.6 tolerance.
    EXPECT_NEAR(copy->Position().x, further.x, 0.6f);
  } else {
    EXPECT_EQ(Room()->selectedIObject.get(), panel) << "the list keeps the finger";
    EXPECT_EQ(RoomCharacters(), before);
    EXPECT_NEAR(ColumnY(), -1.0f, 0.05f) << "the column follows the finger down";
  }
  engine::Input::PointerUp(0, Screen(to));
  Seconds(0.5);
  EXPECT_EQ(List()->dragPointerId, Game::CharacterContent::EMPTY);
  EXPECT_EQ(RoomCharacters(), before + (pull.copies ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullLeft, ::testing::Values(Pull{-2.2f, true}, Pull{-2.1f, false}));

TEST_F(MasterPaletteTest, TwoCopiesOfOneCharacterAreTwoCharactersAndBothComeBackAfterLeaving) {
  const std::string guid = List()->cards[2].guid;
  // Asks for the room on each call, so it still works after the room is reopened. Characters
  // already there count too, which is why results are compared with `before`.
  auto copiesInRoom = [&] {
    int n = 0;
    for (auto& ref : Room()->Handler<Game::GameSystemHandler>()->paletteObjects) n += ref && ref->PrefabGuid() == guid;
    return n;
  };
  const int before = copiesInRoom();
  std::vector<std::string> keys;
  // Both pulls are well past 2.2, and their ends lie 3 units apart, which keeps the second copy
  // off the first.
  for (float x : {-3.0f, -6.0f}) {
    // Read again for each pull, because the column may have moved during the one before.
    const engine::Vector3 at = List()->cards[2].card->transform()->position();
    const engine::Vector3 to = at + engine::Vector3{x, -1.0f, 0};
    engine::Input::PointerDown(0, Screen(at));
    Frames(1);
    Glide(at, to);
    Frames(10);
    ASSERT_NE(List()->draggedCharacter.get(), nullptr);
    // Taken while the finger is down and the list is known to hold the copy.
    keys.push_back(List()->draggedCharacter->PreferredGuid());
    engine::Input::PointerUp(0, Screen(to));
    Seconds(1.0);
  }
  EXPECT_NE(keys[0], keys[1]) << "each copy is saved under a key of its own";
  EXPECT_EQ(copiesInRoom(), before + 2);

  // The panel belongs to the room being left, so nothing below may go through `List()`.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  OpenHospitalRoom("GroundFloor");
  Seconds(1.0);
  EXPECT_EQ(copiesInRoom(), before + 2);
}

TEST_F(MasterPaletteTest, APanelHidesWhileATutorialRuns) {
  gm()->tutorialSystemPrefab = engine::Assets::Load<engine::Prefab>("prefabs/app/TutorialSystem.json");
  gm()->LoadTutorialSystem();
  Game::TutorialSystem::Current()->isGameTutorialActive = true;
  Frames(2);
  // Asks for the panel's own switch, so an inactive parent alone would not satisfy it.
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
