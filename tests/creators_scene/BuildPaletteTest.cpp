// The build palette's strip and grid, pressed and pulled as a child does.
#include <algorithm>

#include "BuildModeFixture.h"
#include "creators/scene/SceneCreatorDataBase.h"
#include "engine/app/ScriptRunner.h"

namespace {

// One room opening and the bed list it must give. `beds` is the complete list in display order, so
// a missing, extra, repeated or misplaced entry fails the comparison.
struct OrderCase {
  const char* name;
  const char* world;
  const char* town;
  std::vector<std::string> beds;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the type's own
// namespace. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PaletteOrder : public BuildModeTest, public ::testing::WithParamInterface<OrderCase> {};

// The scene is the clinic in each case; only the world and town names in the room's config vary. A
// difference in order therefore comes from those two names and not from the room loaded.
TEST_P(PaletteOrder, TheWorldsItemsComeFirstThenTheTownsThenTheOtherTownsEachOnce) {
  const OrderCase c = GetParam();
  OpenRoom("Clinic", c.world, c.town);
  EnterBuildMode();
  Press("Category_Bedroom");
  EXPECT_EQ(Palette()->currentSubCategory, Game::subCategoryName::Bed);
  EXPECT_EQ(Shown(), c.beds);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// characters valid in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteOrder,
    ::testing::Values(
        OrderCase{"TheClinicsOwn", "Clinic", "Hospital", {"Stretcher", "BedWithLamp", "BabyCot"}},
        OrderCase{"TheTownsFirst", "None", "Corvel", {"BedWithLamp", "BabyCot", "Stretcher"}},
        // The clinic's table matches by world and differs by town: listed once.
        OrderCase{"AWorldOfAnotherTown", "Clinic", "Corvel", {"Stretcher", "BedWithLamp", "BabyCot"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(BuildModeTest, TheStripsButtonsOpenCategoriesAndRememberTheirSubCategory) {
  OpenRoom();
  EnterBuildMode();
  // The papers open first.
  EXPECT_EQ(Palette()->currentCategory, Game::CategoryName::BGPaper);
  EXPECT_EQ(Palette()->currentSubCategory, Game::subCategoryName::WallPaper);

  Press("Category_Decorative");
  EXPECT_NE(engine::ScriptRunner::FindActive("SubCategory_Toy"), nullptr);
  EXPECT_NE(engine::ScriptRunner::FindActive("SubCategory_Plant"), nullptr);
  // The category lists clothes; the build palette never offers them.
  EXPECT_EQ(engine::ScriptRunner::FindActive("SubCategory_Cloth"), nullptr);

  // Tapping the open category again changes nothing and says nothing.
  const auto shown = Shown();
  // Both counts are taken after the first press of the category, because opening the strip and
  // that press may already have added events and clicks. Only what the second press adds can break
  // the equalities below.
  const size_t uiEvents = EventsNamed("SceneCreatorUI").size();
  const int clicks = Heard("build category click");
  Press("Category_Decorative");
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(EventsNamed("SceneCreatorUI").size(), uiEvents);
  EXPECT_EQ(Heard("build category click"), clicks);

  Press("SubCategory_FloorDecor");
  // An absolute count, not a difference: it also proves that entering build mode and pressing
  // category buttons played no sub-category click before this.
  EXPECT_EQ(Heard("build subcategory click"), 1);
  // Each table's floor decorations, then its interior extras.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"SupplyBox", "WaterCooler", "MedicineBottle", "CoughSyrup", "PlasterBox",
                                               "Thermometer", "FishBowl", "Trampoline", "BasketballHoop", "Snowman"}));
  // Leaving for another category is what puts the memory to the test. Kitchen has not been visited
  // yet and opens at Stove, so the FloorDecor seen on return must have been remembered by
  // Decorative itself.
  Press("Category_Kitchen");
  EXPECT_EQ(Palette()->currentSubCategory, Game::subCategoryName::Stove);
  // Back to the decorations: the floor decorations again, without the
  // sub-category's click but with its event.
  Press("Category_Decorative");
  EXPECT_EQ(Palette()->currentSubCategory, Game::subCategoryName::FloorDecor);
  EXPECT_EQ(Heard("build subcategory click"), 1);
  EXPECT_EQ(EventTexts("SceneCreatorUI").back(), "FloorDecor");
  EXPECT_EQ(Shown().front(), "SupplyBox");
}

// Distances are in world units, multiplied by `u` to get pixels, so the 1.2 threshold is tested
// alike at any screen size or camera zoom.
TEST_F(BuildModeTest, APullToTheLeftMakesTheItemOncePerTouchAndOtherDirectionsScroll) {
  OpenRoom();
  EnterBuildMode();
  Press("Category_Bedroom");
  ASSERT_EQ(Shown().front(), "Stretcher");
  const size_t before = AllNamed("Stretcher").size();
  // Measured once and used for both touches. The second touch needs the first thumbnail under this
  // point again, which is why the scrolling gesture ends with half a second of waiting.
  const engine::Vector2 at = ThumbAt(0);
  const float u = PixelsPerUnit();

  // Right, up and down: only the grid moves.
  Run({{{"down", {at.x, at.y}}, {"id", 0}},
       {{"move", {at.x + 1.5f * u, at.y}}, {"id", 0}},
       {{"move", {at.x + 1.5f * u, at.y + 2 * u}}, {"id", 0}},
       {{"move", {at.x, at.y - 2 * u}}, {"id", 0}},
       {{"up", {at.x, at.y - 2 * u}}, {"id", 0}},
       {{"seconds", 0.5}}});
  EXPECT_EQ(AllNamed("Stretcher").size(), before);

  // A pull of 1.2 to the left, then on and back and forth: one bed.
  Run({{{"down", {at.x, at.y}}, {"id", 0}},
       {{"move", {at.x - 0.6f * u, at.y}}, {"id", 0}},
       {{"frames", 2}}});
  // 0.6 units is half the needed pull, so nothing may exist yet. The finger is not lifted here;
  // the next two runs carry on the same touch.
  EXPECT_EQ(AllNamed("Stretcher").size(), before);
  // 1.25 lies just past 1.2, so the item has to appear during the pull, while the finger is still
  // down.
  Run({{{"move", {at.x - 1.25f * u, at.y}}, {"id", 0}}, {{"frames", 2}}});
  ASSERT_EQ(AllNamed("Stretcher").size(), before + 1);
  Run({{{"move", {at.x - 3 * u, at.y}}, {"id", 0}},
       {{"move", {at.x - 1.3f * u, at.y}}, {"id", 0}},
       {{"move", {at.x - 4 * u, at.y - u}}, {"id", 0}},
       {{"up", {at.x - 4 * u, at.y - u}}, {"id", 0}},
       {{"seconds", 1}}});
  // The same touch went on to 3, back to 1.3 and out to 4 units. If each move past the threshold
  // made an item, the count would have grown here.
  EXPECT_EQ(AllNamed("Stretcher").size(), before + 1);
  EXPECT_EQ(EventTexts("PR_ObjectSpawned"), (std::vector<std::string>{"Stretcher"}));
  EXPECT_EQ(EventsNamed("PR_ObjectSpawned").back().parameters.front().name, "Category_02");
}

TEST_F(BuildModeTest, ASecondFingerOnTheGridIsIgnored) {
  OpenRoom();
  EnterBuildMode();
  Press("Category_Bedroom");
  const size_t before = AllNamed("BedWithLamp").size();
  const engine::Vector2 a = ThumbAt(0), b = ThumbAt(1);
  const float u = PixelsPerUnit();
  // Finger 1 pulls its thumbnail 2 units left, enough to make an item had it been the only finger.
  // Finger 0 stays down on another thumbnail throughout, so the grid already has its pointer.
  Run({{{"down", {a.x, a.y}}, {"id", 0}},
       {{"down", {b.x, b.y}}, {"id", 1}},
       {{"move", {b.x - 2 * u, b.y}}, {"id", 1}},
       {{"up", {b.x - 2 * u, b.y}}, {"id", 1}},
       {{"up", {a.x, a.y}}, {"id", 0}},
       {{"seconds", 0.5}}});
  EXPECT_EQ(AllNamed("BedWithLamp").size(), before);
  // With both fingers up the grid must have let go of its pointer.
  EXPECT_EQ(Grid()->dragPointerId, Game::CreatorContent::EMPTY);
}

TEST_F(BuildModeTest, ATapDropsTheItemBesideThePaletteWithASound) {
  OpenRoom();
  EnterBuildMode();
  Press("Category_LivingRoom");
  Press("SubCategory_Chair");
  ASSERT_EQ(Shown().front(), "WaitingChair");
  const size_t before = AllNamed("WaitingChair").size();
  const int spawnSounds = Heard("object spawn");
  // Read before the tap, as the expected drop position is worked out from it: the chair must land
  // at x = left - 4.5.
  const float left = Palette()->Left();
  TapScreen(ThumbAt(0));
  ASSERT_EQ(AllNamed("WaitingChair").size(), before + 1);
  Core::IObject* chair = nullptr;
  // Several chairs can share the name, so the new one is picked out by its x position, within
  // 0.01.
  for (Core::IObject* o : AllNamed("WaitingChair"))
    if (std::abs(o->Position().x - (left - 4.5f)) < 0.01f) chair = o;
  ASSERT_NE(chair, nullptr) << "dropped at the palette's left edge less 4.5";
  EXPECT_EQ(Heard("object spawn"), spawnSounds + 1);
  // It settles into the room like a dropped object.
  ASSERT_TRUE(RunUntil([&] { return std::abs(chair->LocalScale().x - 1) < 1e-4f; }, 3));
  EXPECT_EQ(EventTexts("PR_ObjectSpawned"), (std::vector<std::string>{"WaitingChair"}));
  EXPECT_EQ(EventsNamed("PR_ObjectSpawned").back().parameters.front().name, "Category_07");
}

// --- the grid's limits ------------------------------------------------------------------

struct LimitCase {
  const char* name;
  Game::subCategoryName sub;
  int items;
  // Expected both as `spawnIndex` and as the number of entries that hold a loaded object once the
  // first batch is in.
  int firstBatch;
  float topLimit;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class GridLimits : public BuildModeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GridLimits, TheFirstBatchAndTheScrollRangeFollowTheCount) {
  const LimitCase c = GetParam();
  OpenRoom();
  EnterBuildMode();
  // A list of `items` entries of the sub-category's first item.
  Game::SceneCreatorDataBase& db = *Palette()->sceneCreatorDataBase;
  // Serves only as a source of one real container; the list handed to the grid is built from
  // copies of it, so the count does not depend on what the database holds.
  Game::WrapperList one = db.GetWrappers(c.sub);
  ASSERT_FALSE(one.empty());
  Game::WrapperList list;
  for (int i = 0; i < c.items; ++i) {
    if (auto* e = dynamic_cast<Game::EntityPaletteWrapper*>(one.front().get())) {
      // Each round generates a list of one and moves its wrapper out, giving every slot a wrapper
      // of its own, with its own loaded object, over the same container.
      Game::WrapperList w = db.GenerateWrappers(std::vector<Game::IEntityContainer>(1, e->container));
      list.push_back(std::move(w.front()));
    } else {
      auto* p = dynamic_cast<Game::BgPaletteWrapper*>(one.front().get());
      // Papers are generated from a different container type and also need the guid of the colour
      // paper template.
      Game::WrapperList w = db.GenerateWrappers(std::vector<Game::BgContainer>(1, p->container),
                                                Palette()->sceneCreatorPaletteData.front()->colorPaperTemplateGuid);
      list.push_back(std::move(w.front()));
    }
  }
  // The list is moved into the grid and must not be used afterwards. The sub-category goes with
  // it, since beds and colour papers are expected to have different batches and limits.
  Grid()->SetWrappers(std::move(list), c.sub);
  WaitGrid();
  EXPECT_EQ(Grid()->spawnIndex, c.firstBatch);
  EXPECT_FLOAT_EQ(Grid()->topLimit, c.topLimit);
  // Counted from the wrappers themselves, so an index that ran ahead of the actual loading would
  // show up.
  int loaded = 0;
  for (auto& w : Grid()->wrappers) loaded += w->loadedObject ? 1 : 0;
  EXPECT_EQ(loaded, c.firstBatch);
}

// The bed figures fit the same sum with three to a row and 2.25 per row: 21 items give 7 rows,
// -5.5 + 15.75 = 10.25, and 30 give 10 rows, -5.5 + 22.5 = 17. Four items make 2 rows and would
// come to -1, so the expected 4.0 acts as the lower bound. Colour papers fit six to a row: 70
// items need 12 rows, and the first batch of 66 fills 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLimits,
    ::testing::Values(LimitCase{"TwentyOneItems", Game::subCategoryName::Bed, 21, 21, 10.25f},
                      LimitCase{"AShortList", Game::subCategoryName::Bed, 4, 4, 4.0f},
                      LimitCase{"ALongList", Game::subCategoryName::Bed, 30, 21, 17.0f},
                      // 0.5 + 4 - 10 + 12 rows x 1.1
                      LimitCase{"ColourPapers", Game::subCategoryName::ColorPaper, 70, 66, 7.7f}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(BuildModeTest, ScrollingALongListLoadsTheRowsItBringsIntoReach) {
  OpenRoom();
  EnterBuildMode();
  Game::SceneCreatorDataBase& db = *Palette()->sceneCreatorDataBase;
  Game::WrapperList one = db.GetWrappers(Game::subCategoryName::Bed);
  auto* e = dynamic_cast<Game::EntityPaletteWrapper*>(one.front().get());
  Game::WrapperList list = db.GenerateWrappers(std::vector<Game::IEntityContainer>(30, e->container));
  Grid()->SetWrappers(std::move(list), Game::subCategoryName::Bed);
  WaitGrid();
  ASSERT_EQ(Grid()->spawnIndex, 21);
  // The index must belong to the first batch, because `ThumbAt` reads the loaded object's
  // collider. The drag then goes straight up, so it scrolls and makes no item.
  const engine::Vector2 at = ThumbAt(4);
  const float u = PixelsPerUnit();
  Run({{{"down", {at.x, at.y}}, {"id", 0}},
       {{"move", {at.x, at.y + 1.5f * u}}, {"id", 0}},
       {{"move", {at.x, at.y + 3.5f * u}}, {"id", 0}},
       {{"up", {at.x, at.y + 3.5f * u}}, {"id", 0}},
       {{"seconds", 1}}});
  // The scroll starts a further load; counting before it ends could miss some of the last nine
  // entries.
  WaitGrid();
  EXPECT_EQ(Grid()->spawnIndex, 30);
  int loaded = 0;
  for (auto& w : Grid()->wrappers) loaded += w->loadedObject ? 1 : 0;
  EXPECT_EQ(loaded, 30);
}

}  // namespace

namespace {

TEST_F(BuildModeTest, AnEntryThatLoadsNothingIsSkippedAndTheRestOfItsBatchLoads) {
  OpenRoom();
  EnterBuildMode();
  Game::SceneCreatorDataBase& db = *Palette()->sceneCreatorDataBase;
  Game::WrapperList beds = db.GetWrappers(Game::subCategoryName::Bed);
  auto* good = dynamic_cast<Game::EntityPaletteWrapper*>(beds.front().get());
  ASSERT_NE(good, nullptr);
  const Game::IEntityContainer lost{"", "00000000000000000000000000000000"};
  // The entry that loads nothing stands second, with good ones after it, so a batch that stopped
  // at the failure would leave the last two empty.
  Grid()->SetWrappers(db.GenerateWrappers({good->container, lost, good->container, good->container}),
                      Game::subCategoryName::Bed);
  WaitGrid();
  // Flags are kept by position instead of using `Shown`, which leaves out empty wrappers and so
  // could not tell which slot failed.
  std::vector<bool> loaded;
  for (auto& w : Grid()->wrappers) loaded.push_back(static_cast<bool>(w->loadedObject));
  EXPECT_EQ(loaded, (std::vector<bool>{true, false, true, true}));
}

TEST_F(BuildModeTest, TheThemeButtonOfARoomWithoutAThemeLeavesTheStripAsItWas) {
  OpenRoom("PetClinic", "PetClinic", "PetShop");
  EnterBuildMode();
  // Taken while the strip still shows the papers it opened with, to compare after the theme button
  // has been pressed.
  const auto shown = Shown();
  ASSERT_NE(engine::ScriptRunner::FindActive("SubCategory_WallPaper"), nullptr);
  Press("Category_Theme");
  EXPECT_EQ(Palette()->currentCategory, Game::CategoryName::BGPaper);
  EXPECT_NE(engine::ScriptRunner::FindActive("SubCategory_WallPaper"), nullptr);
  EXPECT_EQ(Shown(), shown);
}

TEST_F(BuildModeTest, TheThemeButtonShowsTheWorldsThemeWhenTheTownHasNone) {
  OpenRoom();
  EnterBuildMode();
  Press("Category_Theme");
  EXPECT_EQ(Palette()->currentCategory, Game::CategoryName::Theme);
  EXPECT_NE(engine::ScriptRunner::FindActive("Theme_Clinic"), nullptr);
  EXPECT_EQ(Shown().front(), "Stretcher");
  // A theme is not split into sub-categories, so the selection left by the papers must be cleared.
  EXPECT_EQ(Palette()->currentSubCategory, Game::subCategoryName::None);
}

}  // namespace
