// The app's grid layout with fractional padding, the aspect scaler and the
// parallax layers of the town map.
#include <gtest/gtest.h>

#include <functional>

#include "AppShellFixture.h"
#include "app/ui/CustomGridLayoutGroup.h"
#include "app/ui/ScreenScaler.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "core/ParallaxEffectController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace {

using Grid = Game::CustomGridLayoutGroup;

// Checks three pieces of layout code by comparing positions and scales with numbers worked out by
// hand. Grid cases each build a group, run the horizontal and then the vertical pass, and compare
// preferred sizes and the first and last cell. Scaler cases set the global screen size and read
// the scale the component gives its object. The parallax tests boot the app to the town map, move
// its camera and compare each layer with its share of the camera's travel.
struct GridCase {
  const char* name;
  std::function<void(Grid*)> setup;
  int children;
  engine::Vector2 groupSize;
  float preferredWidth, preferredHeight;
  // Top-left corners of the first and the last child, from the group's top left.
  engine::Vector2 first, last;
};

class CustomGridTest : public EngineTest, public ::testing::WithParamInterface<GridCase> {
 protected:
  // The cast gives null if the new object has no RectTransform. The groups themselves are made
  // with a null parent.
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent) {
    return dynamic_cast<engine::RectTransform*>(engine::SceneObject::CreateUI(name, parent)->transform());
  }
  static engine::Vector2 TopLeft(const engine::RectTransform* c) {
    // Moves from the pivot to the top left corner and turns y to point down. A 100 x 100 cell with
    // its pivot at (0.5, 0.5) and anchored at (160, -50) gives x = 160 - 50 = 110 and y = -(-50 +
    // 50) = 0. The result is measured from the anchor, so it counts from the group's corner only
    // if the anchor lies there.
    const engine::Vector2 ap = c->anchoredPosition(), sd = c->sizeDelta(), pv = c->pivot();
    return {ap.x - sd.x * pv.x, -(ap.y + sd.y * (1 - pv.y))};
  }
};

TEST_P(CustomGridTest, SizesAndCells) {
  const GridCase& c = GetParam();
  engine::RectTransform* root = MakeRect("Group", nullptr);
  root->SetSizeDelta(c.groupSize);
  auto* grid = root->gameObject()->AddComponent<Grid>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  // Runs after the shared cell size and spacing are set, so a case can replace them.
  if (c.setup) c.setup(grid);
  std::vector<engine::RectTransform*> kids;
  for (int i = 0; i < c.children; ++i) kids.push_back(MakeRect("Cell" + std::to_string(i), root));

  // Axis 0 is the width pass and axis 1 the height pass. Positions are read only after both, since
  // each pass settles one coordinate.
  grid->SetLayout(0);
  EXPECT_NEAR(grid->preferredWidth(), c.preferredWidth, 1e-3f);
  EXPECT_FLOAT_EQ(grid->flexibleWidth(), -1.0f);
  grid->SetLayout(1);
  EXPECT_NEAR(grid->preferredHeight(), c.preferredHeight, 1e-3f);
  for (auto* k : kids) EXPECT_EQ(k->sizeDelta(), grid->cellSize());
  // front() and back() need at least one child, so a case with no children does not fit this test.
  EXPECT_NEAR(TopLeft(kids.front()).x, c.first.x, 1e-3f);
  EXPECT_NEAR(TopLeft(kids.front()).y, c.first.y, 1e-3f);
  EXPECT_NEAR(TopLeft(kids.back()).x, c.last.x, 1e-3f);
  EXPECT_NEAR(TopLeft(kids.back()).y, c.last.y, 1e-3f);
}

// With cells of 100 and gaps of 10, three columns take 3 * 100 + 2 * 10 = 320 and two rows take
// 210. Column or row n starts at 110 * n. The fifth child in three columns has index 4, so row 1
// and column 1, at (110, 110); the seventh has index 6, so row 2 and column 0, at (0, 220).
const GridCase kGridCases[] = {
    // ceil(sqrt(5)) = 3 columns preferred; 320 wide gives 3 x 2 cells.
    {"FlexibleFive", nullptr, 5, {320, 400}, 320, 210, {0, 0}, {110, 110}},
    {"FixedThreeColumnsSeven", [](Grid* g) { g->SetConstraint(Grid::Constraint::FixedColumnCount); g->SetConstraintCount(3); },
     7, {320, 400}, 320, 320, {0, 0}, {0, 220}},
    // Two children use two columns and one row.
    {"FixedThreeColumnsTwo", [](Grid* g) { g->SetConstraint(Grid::Constraint::FixedColumnCount); g->SetConstraintCount(3); },
     2, {320, 400}, 320, 100, {0, 0}, {110, 0}},
    {"FixedTwoRowsSix", [](Grid* g) { g->SetConstraint(Grid::Constraint::FixedRowCount); g->SetConstraintCount(2); },
     6, {320, 210}, 320, 210, {0, 0}, {220, 110}},
    // The first child in the bottom right cell, filling leftward, then upward.
    {"LowerRightHorizontal", [](Grid* g) { g->SetStartCorner(Grid::Corner::LowerRight); }, 5, {320, 210}, 320, 210,
     {220, 110}, {110, 0}},
    // A block of 210 in a rect 50 wider (plus the padding) moves 25 right of the left padding.
    {"MiddleCentre",
     [](Grid* g) {
       g->SetConstraint(Grid::Constraint::FixedColumnCount);
       // Alignment counts the nine positions row by row, so 4 is the centre. Spare width is 270 -
       // 10 of padding - 210 = 50; half of it plus the left 7.5 gives 32.5, and the next cell
       // starts 110 later at 142.5.
       g->SetChildAlignment(4);
       g->SetPadLeft(7.5f);
       g->SetPadRight(2.5f);
     },
     2, {270, 100}, 220, 100, {32.5f, 0}, {142.5f, 0}},
    // Wider than the rect, aligned right: it starts left of the left padding.
    {"UpperRightTooWide",
     [](Grid* g) {
       g->SetConstraint(Grid::Constraint::FixedColumnCount);
       g->SetConstraintCount(3);
       // 2 is the upper right. Spare width is 200 - 5 - 320 = -125, and all of it goes to the
       // left: 5 - 125 = -120. The third cell starts 220 later, at 100.
       g->SetChildAlignment(2);
       g->SetPadLeft(5);
     },
     3, {200, 100}, 325, 100, {-120, 0}, {100, 0}},
    // Cells that take no room: no limit, so all in one row.
    {"ZeroCellsOneRow", [](Grid* g) { g->SetCellSize({0, 0}); g->SetSpacing({0, 0}); }, 4, {50, 50}, 0, 0, {0, 0}, {0, 0}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CustomGridTest, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

TEST_F(CustomGridTest, ChangesOnlyAskForALayoutWhenTheValueChanges) {
  auto* grid = MakeRect("Group", nullptr)->gameObject()->AddComponent<Grid>();
  // Zero and negative counts are raised to 1.
  for (int v : {0, -3}) {
    grid->SetConstraintCount(v);
    EXPECT_EQ(grid->constraintCount(), 1);
  }
  // Taken once the count is already 1, so that setting 1 again below is no change.
  const int before = grid->RebuildRequests();
  grid->SetConstraintCount(1);
  grid->SetCellSize(grid->cellSize());
  grid->SetPadTop(0);
  grid->SetChildAlignment(0);
  EXPECT_EQ(grid->RebuildRequests(), before);
  grid->SetPadTop(0.5f);
  EXPECT_EQ(grid->RebuildRequests(), before + 1);
}

TEST_F(CustomGridTest, AChildIsLeftOutOnlyWhenEveryLayoutElementOnItAsksToBe) {
  engine::RectTransform* root = MakeRect("Group", nullptr);
  root->SetSizeDelta({400, 400});
  auto* grid = root->gameObject()->AddComponent<Grid>();
  engine::RectTransform* mixed = MakeRect("Mixed", root);
  mixed->gameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  // This second element does not ask to be ignored, and that is enough to keep the child in.
  mixed->gameObject()->AddComponent<engine::LayoutElement>();
  engine::RectTransform* ignored = MakeRect("Ignored", root);
  ignored->gameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  engine::RectTransform* hidden = MakeRect("Hidden", root);
  // An inactive child is left out even without a LayoutElement.
  hidden->gameObject()->SetActive(false);
  engine::RectTransform* plain = MakeRect("Plain", root);
  grid->SetLayout(0);
  EXPECT_EQ(grid->RectChildren(), (std::vector<engine::RectTransform*>{mixed, plain}));
}

struct AspectCase {
  int w, h;
  // The screen's aspect divided by 16:9, held between 0.5 and 2. 1024 x 768 gives 1.3333 / 1.7778
  // = 0.75; 200 x 800 gives 0.14 and is raised to 0.5; 4000 x 500 gives 4.5 and is cut to 2.
  float scale;
};
class ScreenScalerTest : public EngineTest, public ::testing::WithParamInterface<AspectCase> {
 protected:
  void TearDown() override {
    // The screen size is global, so it is put back before the next test can see it.
    engine::Screen::SetSize(1280, 720);
    EngineTest::TearDown();
  }
};

TEST_P(ScreenScalerTest, ScalesByTheScreensAspectWithinItsLimits) {
  engine::Screen::SetSize(GetParam().w, GetParam().h);
  engine::SceneObject* o = engine::SceneObject::Create("Scaled");
  o->AddComponent<Game::ScreenScaler>();  // scales as it is enabled
  EXPECT_NEAR(o->transform()->localScale().x, GetParam().scale, 1e-4f);
  EXPECT_NEAR(o->transform()->localScale().z, GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScalerTest,
                         ::testing::Values(AspectCase{1920, 1080, 1}, AspectCase{1024, 768, 0.75f}, AspectCase{1440, 720, 1.125f},
                                           AspectCase{2520, 1080, 1.3125f}, AspectCase{800, 800, 0.5625f},
                                           AspectCase{200, 800, 0.5f}, AspectCase{4000, 500, 2}));

TEST_F(ScreenScalerTest, LeftAloneUntilAskedWhenEnabledThroughScript) {
  engine::Screen::SetSize(1024, 768);
  engine::SceneObject* o = engine::SceneObject::Create("Scaled");
  // Adding the component to an active object would enable it, and scale it, before the flag below
  // could be set.
  o->SetActive(false);
  auto* scaler = o->AddComponent<Game::ScreenScaler>();
  scaler->enableThroughScript = true;
  o->SetActive(true);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.0f);
  scaler->ScaleObject();
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 0.75f);
}

class ParallaxTest : public AppShellTest {
 protected:
  // Follows the room and its scrolling object without null checks, so call it only once the town
  // map is open.
  Core::ParallaxEffectController* Parallax() const { return Room()->scrollingListner->parallax.get(); }
};

TEST_F(ParallaxTest, CloudsFollowTheTownMapsCameraByTheirShare) {
  BootToTownMap();
  PressPlay();
  Seconds(2);
  Core::ParallaxEffectController* p = Parallax();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->MovingLayers(), p->layerTransforms.size());
  Core::IOScrollingObject* map = Room()->scrollingListner.get();
  map->ChangeCameraPosition(map->RightLimit());
  // Gives the camera time to reach the limit and the layers time to follow.
  Seconds(2);
  const float c = Room()->CameraPosition().x;
  // With the camera near 0, layers that never moved could pass the check below by sitting at their
  // offsets.
  ASSERT_GT(c, 1.0f);
  // Each layer stands at camera x times its amount, plus its offset: with the camera at 4, an
  // amount of 0.5 and an offset of 1 give 3.
  for (size_t i = 0; i < p->layerTransforms.size(); ++i)
    EXPECT_NEAR(p->layerTransforms[i]->position().x, c * p->parallaxAmount[i] + p->offset[i], 1e-3f) << i;
}

TEST_F(ParallaxTest, LayersWithoutAnAmountStayWhereTheyAre) {
  BootToTownMap();
  PressPlay();
  Seconds(1);
  Core::ParallaxEffectController* p = Parallax();
  // Keeps the first two amounts and drops the rest, so the layers from index 2 on have none.
  p->parallaxAmount.resize(2);
  // Run again so that the controller sees the shortened list. The start positions are read after
  // it, in case it moves a layer.
  p->Init(Room());
  EXPECT_TRUE(log.Contains("have no amount"));
  std::vector<float> before;
  for (auto& layer : p->layerTransforms) before.push_back(layer->position().x);
  Core::IOScrollingObject* map = Room()->scrollingListner.get();
  map->ChangeCameraPosition(map->RightLimit());
  Seconds(2);
  // Shows that the camera's move did reach the layers, so the ones standing still below do so for
  // want of an amount.
  EXPECT_NE(p->layerTransforms[0]->position().x, before[0]);
  for (size_t i = 2; i < p->layerTransforms.size(); ++i) EXPECT_FLOAT_EQ(p->layerTransforms[i]->position().x, before[i]) << i;
}

}  // namespace
