/*
 * Reads the recipe book and finds the recipe for a set of ingredients. FromJSON replaces the whole
 * list, so a failed read leaves an empty book and not the earlier recipes. The lookups go through
 * FindRecipe and Matches, which compare counts and ignore order, so stored order matters only
 * between recipes that list the same ingredients.
 */
#include "core/RecipeScriptableData.h"

#include <algorithm>

#include "foundation/assets/AssetLoader.h"
#include "core/IObject.h"
#include "engine/platform/Log.h"

namespace Core {

void RecipeScriptableData::FromJSON(const nlohmann::json& node, const std::string& source) {
  recipes.clear();
  auto list = node.is_object() ? node.find("Recipe") : node.end();
  if (!node.is_object() || list == node.end() || !list->is_array()) {
    engine::Log::Warning(source + ": no \"Recipe\" list, the recipe book is empty");
    return;
  }
  for (const auto& entry : *list) {
    if (!entry.is_object() || !entry.contains("food") || !entry["food"].is_string()) {
      engine::Log::Warning(source + ": a recipe without a food template is skipped");
      continue;
    }
    Recipe r;
    r.food = entry["food"].get<std::string>();
    // Without a list the recipe stays empty and matches only an empty set of ingredients. Entries
    // that are not text are dropped.
    if (auto it = entry.find("ingredients"); it != entry.end() && it->is_array())
      for (const auto& name : *it)
        if (name.is_string()) r.ingredients.push_back(Core::MergeIDFromName(name.get<std::string>()));
    recipes.push_back(std::move(r));
  }
}

bool RecipeScriptableData::Matches(const std::vector<Core::ID::MergeID>& recipe,
                                   const std::vector<Core::ID::MergeID>& ingredients) {
  // Equal sizes make the one-way count below enough, since an extra kind would leave some listed
  // kind short. Bun, Bun, Patty against Bun, Patty, Patty passes here and then fails on two Buns
  // against one.
  if (recipe.size() != ingredients.size()) return false;
  // Each kind must come as many times as the recipe lists it.
  return std::all_of(recipe.begin(), recipe.end(), [&](Core::ID::MergeID id) {
    return std::count(recipe.begin(), recipe.end(), id) == std::count(ingredients.begin(), ingredients.end(), id);
  });
}

const RecipeScriptableData::Recipe* RecipeScriptableData::FindRecipe(
    const std::vector<Core::ID::MergeID>& ingredients) const {
  for (const Recipe& r : recipes)
    if (Matches(r.ingredients, ingredients)) return &r;
  return nullptr;
}

Core::IObject* RecipeScriptableData::GetPreparedFood(const std::vector<Core::ID::MergeID>& ingredients) const {
  const Recipe* r = FindRecipe(ingredients);
  return r ? Game::AssetLoader::LoadAssetByGUID<Core::IObject>(r->food) : nullptr;
}

}  // namespace Game
