#pragma once
// The recipe book: which prepared food comes out of an oven or a pot for a
// set of ingredients, each named by its merge kind. Authored as JSON:
//
//   {"Recipe": [{"food": "<template guid>", "ingredients": ["Bun", "Patty"]}, ...]}
//
// A recipe matches when the ingredients are the ones it lists, each as many
// times as it lists it, in any order; the first match in stored order wins.
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "core/ID.h"

namespace Core {
class IObject;
}

namespace Core {

class RecipeScriptableData : public Game::TableAssetWithPreBuild {
 public:
  struct Recipe {
    std::string food;  // GUID of the prepared food's template
    std::vector<Core::ID::MergeID> ingredients;
  };
  std::vector<Recipe> recipes;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;

  // True when `ingredients` hold each kind of `recipe` as often as it does, and nothing else.
  static bool Matches(const std::vector<Core::ID::MergeID>& recipe, const std::vector<Core::ID::MergeID>& ingredients);
  // The first matching recipe, or null.
  const Recipe* FindRecipe(const std::vector<Core::ID::MergeID>& ingredients) const;
  // The prepared food's template, or null when no recipe matches (or its
  // template cannot be loaded).
  Core::IObject* GetPreparedFood(const std::vector<Core::ID::MergeID>& ingredients) const;
  bool IsRecipeMatched(const std::vector<Core::ID::MergeID>& ingredients) const {
    return FindRecipe(ingredients) != nullptr;
  }
};

}  // namespace Game
