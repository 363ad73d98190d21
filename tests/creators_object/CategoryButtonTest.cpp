// The garment's expandable category button: its widths and slots, and a
// child opening it in the creator, picking a sub-category and seeing the
// item list change while the strip slides shut again.
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectCreatorFixture.h"
#include "creators/object/ObjectCreatorDataSources.h"
#include "engine/ui/RectTransform.h"

namespace {

using Game::ItemCategoryType;
using Game::ObjectCreatorCategoryUI;

TEST(ObjectCreatorCategoryUIRule, WidthsAndSlotsFollowTheSubCategoryCount) {
  struct Case {
    int n;
    bool open;
    float width;
  };
  // A toggle from closed opens to room for the button and n slots; from open it shuts to the icon.
  for (const Case& c : {Case{1, false, 390}, Case{2, false, 610}, Case{3, false, 830}, Case{3, true, 170}, Case{5, true, 170}})
    EXPECT_FLOAT_EQ(ObjectCreatorCategoryUI::TargetWidth(c.n, c.open), c.width) << c.n << " " << c.open;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(ObjectCreatorCategoryUI::SubCategoryX(i, true), 220.0f * (i + 1)) << i;
    EXPECT_FLOAT_EQ(ObjectCreatorCategoryUI::SubCategoryX(i, false), 0) << i;
  }
  // A step covers a tenth of what is left; the slide stops within a unit.
  EXPECT_FLOAT_EQ(ObjectCreatorCategoryUI::Step(170, 830), 236);
  EXPECT_FLOAT_EQ(ObjectCreatorCategoryUI::Step(830, 170), 764);
  int steps = 0;
  for (float w = 170; std::fabs(w - 830) > 1; w = ObjectCreatorCategoryUI::Step(w, 830)) ++steps;
  EXPECT_EQ(steps, 62);
}

class CategoryButtonTest : public ObjectCreatorTest {
 protected:
  float Width(const std::string& path) const { return dynamic_cast<engine::RectTransform*>(Part(path))->sizeDelta().x; }
  float X(const std::string& path) const { return dynamic_cast<engine::RectTransform*>(Part(path))->anchoredPosition().x; }
  Game::ObjectCreator* Editor() const { return Creator()->objectCreator.get(); }
  std::string FirstItem() const {
    const auto& list = Editor()->recyclableEntityAssetData->objectAssetsList;
    return list.empty() ? "" : list.front()->identifier;
  }
};

TEST_F(CategoryButtonTest, TheGarmentsPartsSlideOutOfOneButtonAndEachPickChangesTheItems) {
  BootToTownMap();
  Open("ClothesShop");
  Seconds(1);
  TapObject("ShirtDisplayStand");
  ASSERT_TRUE(WaitCreator());
  // The column opens on the garment's button with its body shapes listed.
  ASSERT_NE(Expandable("Category_0"), nullptr);
  EXPECT_EQ(Expandable("Category_1"), nullptr);
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::BaseShape);
  EXPECT_FALSE(Expandable("Category_0")->isTabOpen);
  EXPECT_EQ(engine::ScriptRunner::FindActive("Category_0_Sub_0"), nullptr);
  const std::string shapes = FirstItem();

  // A tap slides the strip out: three slots, ending exactly on their places.
  OpenSubCategories("Category_0");
  EXPECT_FLOAT_EQ(Width("Category_0"), 830);
  EXPECT_FLOAT_EQ(Expandable("Category_0")->bgRectTransform->sizeDelta().x, 830);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(X("Category_0_Sub_" + std::to_string(i)), 220.0f * (i + 1)) << i;

  // Sleeves: the sleeve list and its wing buttons; the strip slides shut.
  TapUI("Category_0_Sub_1");
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::ShirtSleeve);
  EXPECT_NE(FirstItem(), shapes);
  EXPECT_EQ(FirstItem(), "sleeve_none");
  EXPECT_NE(engine::ScriptRunner::FindActive("SleeveLeft"), nullptr);
  ASSERT_TRUE(RunUntil([this] { return !Expandable("Category_0")->IsSliding(); }));
  EXPECT_FALSE(Expandable("Category_0")->isTabOpen);
  EXPECT_FLOAT_EQ(Width("Category_0"), 170);
  EXPECT_EQ(engine::ScriptRunner::FindActive("Category_0_Sub_1"), nullptr);

  // Opened again it keeps the sleeves; drapes are one more tap away.
  OpenSubCategories("Category_0");
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::ShirtSleeve);
  TapUI("Category_0_Sub_2");
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::Drapery);
  EXPECT_EQ(FirstItem(), "drape_none");
  EXPECT_EQ(engine::ScriptRunner::FindActive("SleeveLeft"), nullptr);

  // Another category shuts an open strip.
  OpenSubCategories("Category_0");
  TapUI("Category_1");
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::Pattern);
  ASSERT_TRUE(RunUntil([this] { return !Expandable("Category_0")->IsSliding(); }));
  EXPECT_FALSE(Expandable("Category_0")->isTabOpen);
  EXPECT_FLOAT_EQ(Expandable("Category_0")->_subCategoriesRectTransforms[2]->anchoredPosition().x, 0);

  // Back to the garment's button: the drapes it was left on.
  TapUI("Category_0");
  EXPECT_EQ(Editor()->currItemCategoryType, ItemCategoryType::Drapery);
}

}  // namespace
