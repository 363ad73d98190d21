#pragma once
// Turns a sub-category or a theme into a fresh list of palette wrappers: the
// matching lists of every data table in the palette's order, concatenated.
#include <memory>
#include <string>
#include <vector>

#include "creators/scene/SceneCreatorPaletteData.h"

namespace Game::inline Creators {

class PaletteWrapper;
class SceneCreatorPalette;

using WrapperList = std::vector<std::unique_ptr<PaletteWrapper>>;

class SceneCreatorDataBase {
 public:
  explicit SceneCreatorDataBase(SceneCreatorPalette* palette) : sceneCreatorPalette(palette) {}
  SceneCreatorPalette* sceneCreatorPalette;

  // The data lists a sub-category reads, in order (empty for None and
  // anything unlisted).
  static std::vector<std::string> ListsOf(subCategoryName name);
  static bool IsPaper(subCategoryName name);

  WrapperList GetWrappers(subCategoryName name);
  WrapperList GetThemedWrappers(const CreatorCategory::Themes& theme);
  WrapperList GenerateWrappers(const std::vector<IEntityContainer>& containers);
  WrapperList GenerateWrappers(const std::vector<BgContainer>& containers, const std::string& templateGuid);
};

}  // namespace Game::Creators