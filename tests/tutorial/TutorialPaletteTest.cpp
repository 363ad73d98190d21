// The tutorial apartment's palette lets through only what the running step
// asks, and reports only what the step waits for.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "tutorial/BuildingSlotTapAction.h"
#include "tutorial/ITutorialTownMap.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialCreatorPalette.h"
#include "tutorial/TutorialSystem.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace {

// Null while no tutorial runs, and also when the tutorial has no palette.
Game::TutorialCreatorPalette* Palette() {
  Game::TutorialSystem* t = Game::TutorialSystem::Instance();
  return t ? t->creatorPalette.get() : nullptr;
}

// The listeners are added once step 5 is showing, so the counters see only what this test's own
// taps cause.
TEST_F(TutorialTest, TheLivingRoomOpensItsFirstSubCategoryWithEveryButtonOffAndSaysSoOnce) {
  PlayTo(5);
  Game::TutorialCreatorPalette* p = Palette();
  ASSERT_NE(p, nullptr);
  int opened = 0, chairs = 0;
  p->OnLivingRoomCategorySelected.AddListener([&] { ++opened; });
  p->OnChairSubCategorySelected.AddListener([&] { ++chairs; });
  // The paper category is not the step's: its tap changes nothing.
  TapObject("Category_BGPaper");
  EXPECT_EQ(p->currentCategory, Game::CategoryName::BGPaper);
  EXPECT_EQ(p->currentSubCategory, Game::subCategoryName::WallPaper);

  Perform(5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(p->currentCategory, Game::CategoryName::LivingRoom);
  EXPECT_EQ(p->currentSubCategory, Game::subCategoryName::Table);
  // FindActive comes first to prove that the buttons are on screen; being shown and taking taps
  // are separate things here.
  for (const char* name : {"SubCategory_Table", "SubCategory_Chair"}) {
    engine::SceneObject* button = engine::ScriptRunner::FindActive(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(p->IsInteractable(button)) << name;
  }
  // The chair waits for its own step.
  TapObject("SubCategory_Chair");
  EXPECT_EQ(p->currentSubCategory, Game::subCategoryName::Table);
  EXPECT_EQ(chairs, 0);
}

TEST_F(TutorialTest, ATapOnAThumbnailMakesNothingAndOnlyAPullOfOnePointTwoMakesTheTable) {
  PlayTo(6);
  TapObject("Thumb_TutorialTable");
  Frames(5);
  EXPECT_EQ(RoomObject("TutorialTable"), nullptr);

  Core::IObject* thumb = nullptr;
  // The thumbnail itself is needed for its collider, so it is searched for in the palette's
  // content. Wrappers that have loaded no object are skipped.
  for (auto& w : Palette()->content->wrappers)
    if (w->loadedObject && w->loadedObject->GetName() == "Thumb_TutorialTable") thumb = w->loadedObject.get();
  ASSERT_NE(thumb, nullptr);
  // Taken once before the finger goes down, so every pull is measured from the same point even if
  // the thumbnail moves.
  const engine::Vector3 start = thumb->TouchCollider()->bounds().center;
  // Pulls are given in world units to the left: at(0.4f) is the pixel over start.x - 0.4.
  auto at = [&](float left) { return ScreenOfWorld({start.x - left, start.y, start.z}); };
  engine::Input::PointerDown(0, at(0));
  Frames(1);
  // Each move gets a frame of its own, so the pull is seen growing to 1.19 rather than as one
  // jump.
  for (float left : {0.4f, 0.8f, 1.19f}) {
    engine::Input::PointerMove(0, at(left));
    Frames(1);
  }
  EXPECT_EQ(RoomObject("TutorialTable"), nullptr) << "a pull of 1.19 stays in the grid";
  // 1.2 (a thousandth more, against the rounding of screen pixels) makes it.
  engine::Input::PointerMove(0, at(1.201f));
  Frames(1);
  ASSERT_NE(RoomObject("TutorialTable"), nullptr);
  const engine::Vector2 to = ScreenOfCamera({-5, -2});
  // The last round, i = 20, reaches the target exactly, so the finger is released where it already
  // is.
  for (int i = 1; i <= 20; ++i) {
    engine::Input::PointerMove(0, engine::Vector2::Lerp(at(1.201f), to, i / 20.0f));
    Frames(1);
  }
  engine::Input::PointerUp(0, to);
  // Seven steps run means that letting go completed step 6 and the next one began.
  EXPECT_TRUE(RunUntil([&] { return StepsRun() == 7; }, 3));
}

// The drop point is at camera height 2.5, while Perform(11) lets go at -3.
TEST_F(TutorialTest, AFloorPaperLetGoOverTheWallCompletesNothing) {
  PlayTo(11);
  DragObject("Thumb_TutorialFloorPaper", ScreenOfCamera({0, 2.5f}));
  Seconds(0.5);
  // The count includes the running step, so 11 says that step 11 is still the current one.
  EXPECT_EQ(StepsRun(), 11u);
  EXPECT_FALSE(Step()->IsPerformed);
  // Onto the floor it counts.
  ASSERT_TRUE(AtStep(11));
  // Drags the same thumbnail again, so this also shows that the misplaced drop left it available.
  Perform(11);
  EXPECT_TRUE(AtStep(12));
}

TEST_F(TutorialTest, ABuildingSelectorStepWithNoPopupEndsWhenTheBuildingsSceneLoads) {
  PlayTo(1);
  // This test drives the steps itself.
  Tutorial()->StopCoroutine(Tutorial()->playingTutorialCoroutine);
  auto step = std::make_shared<Game::BuildingSelectorAction>(Game::TutorialSystem::buildingSelectorEvent);
  // The constructor looks for the popup, so the step has to be built while the town map has none
  // open.
  ASSERT_EQ(step->buildingPopupScreen, nullptr);
  Game::TutorialSystem::SetNextEvent(step);
  Seconds(0.5);
  // The town map is not a GAME_SCENE, so InitEvent subscribes to the next scene load instead of
  // ending the step at once.
  EXPECT_FALSE(step->IsPerformed);
  ASSERT_TRUE(Game::GameManager::LoadScene("TutorialApartment", {{"nextSceneType", "GAME_SCENE"},
                                                                 {"sceneId", "Apartment_Tutorial"},
                                                                 {"playMode", true}}));
  ASSERT_TRUE(WaitScene("TutorialApartment"));
  EXPECT_TRUE(step->IsPerformed);
  // In the room there is no slot to tap: the slot step that follows goes on at once.
  auto open = std::make_shared<Game::BuildingSlotTapAction>(Game::TutorialSystem::sceneOpenEvent);
  EXPECT_EQ(open->sceneSelectionScreen, nullptr);
  Game::TutorialSystem::SetNextEvent(open);
  // No frame runs in between: InitEvent itself marks the step performed when it finds no slot.
  EXPECT_TRUE(open->IsPerformed);
}

}  // namespace
