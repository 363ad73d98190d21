// The recipe book: ingredients make a recipe when they are the kinds it
// lists, each as many times as it lists it, in any order.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestFixture.h"
#include "core/RecipeScriptableData.h"
#include "engine/scene/SceneLoader.h"

namespace {

using MergeID = Core::ID::MergeID;
using Ids = std::vector<MergeID>;

// Both lists go to Matches as they stand, recipe first. The flag is the answer expected for that
// order of arguments.
struct MatchCase {
  Ids recipe;
  Ids ingredients;
  bool matches;
};

class RecipeMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RecipeMatchTest, IngredientsMakeARecipeOnlyWithEachKindAsOftenAsItIsListed) {
  const MatchCase c = GetParam();
  EXPECT_EQ(Core::RecipeScriptableData::Matches(c.recipe, c.ingredients), c.matches);
}

// The first two cases are mirror images, TOMATO twice against TOMATO and CHEESE. The lengths are
// equal and each pair shares a kind, so a check that only looks for one list's entries in the
// other would let one of them through. The fifth case has the right kind but one TOMATO too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecipeMatchTest,
    ::testing::Values(MatchCase{{MergeID::TOMATO, MergeID::TOMATO}, {MergeID::TOMATO, MergeID::CHEESE}, false},
                      MatchCase{{MergeID::TOMATO, MergeID::CHEESE}, {MergeID::TOMATO, MergeID::TOMATO}, false},
                      MatchCase{{MergeID::TOMATO, MergeID::TOMATO}, {MergeID::TOMATO, MergeID::TOMATO}, true},
                      MatchCase{{MergeID::PIZZABASE, MergeID::TOMATO, MergeID::CHEESE},
                                {MergeID::CHEESE, MergeID::PIZZABASE, MergeID::TOMATO}, true},
                      MatchCase{{MergeID::TOMATO}, {MergeID::TOMATO, MergeID::TOMATO}, false},
                      MatchCase{{}, {}, true}));

class RecipeBookTest : public EngineTest {};

TEST_F(RecipeBookTest, TheFirstStoredRecipeThatMatchesWins) {
  Core::RecipeScriptableData book;
  // Sandwich and salad hold the same two kinds in opposite order, so both match the query below
  // and only their stored order can decide. The query is written in salad's order, yet sandwich
  // must come back.
  book.FromJSON({{"Recipe",
                  {{{"food", "sandwich"}, {"ingredients", {"CHEESE", "TOMATO"}}},
                   {{"food", "salad"}, {"ingredients", {"TOMATO", "CHEESE"}}},
                   {{"food", "soup"}, {"ingredients", nlohmann::json::array()}}}}},
                "test");
  ASSERT_EQ(book.recipes.size(), 3u);
  const auto* found = book.FindRecipe({MergeID::TOMATO, MergeID::CHEESE});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->food, "sandwich");
  const auto* none = book.FindRecipe({});
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->food, "soup") << "an empty list matches only the empty recipe";
}

TEST_F(RecipeBookTest, EachRowOfTheShippedBookMakesItsOwnDish) {
  Core::RecipeScriptableData book;
  book.FromJSON(engine::SceneLoader::ReadContentJson("tables/Recipes.json"), "tables/Recipes.json");
  // Keeps the loop below from passing on an empty book without checking a row.
  ASSERT_GE(book.recipes.size(), 2u);
  for (const auto& row : book.recipes) {
    // Reversing the list shows that the lookup ignores order. Since the first match wins, a row
    // that repeats an earlier row's ingredients under another food name fails here.
    Ids reversed(row.ingredients.rbegin(), row.ingredients.rend());
    const auto* found = book.FindRecipe(reversed);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->food, row.food);
  }
  // One TOMATO with one CHEESE must stay without a dish in the shipped table; adding such a row
  // breaks this test.
  EXPECT_EQ(book.FindRecipe({MergeID::TOMATO, MergeID::CHEESE}), nullptr);
}

}  // namespace
