#pragma once
// The build palette's data: one SceneCreatorPaletteData table per world or
// town listing the GUIDs of what it offers per kind of item, and the
// CreatorCategory table with the palette's categories, their sub-categories,
// the themes and the button colours. Authored as JSON under
// content/tables/creator/ (see the tables there for the keys).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/TownNames.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace Game::inline Creators {

// The category buttons of the strip.
enum class CategoryName : int {
  None = -1, BGPaper = 1, Decorative = 2, Kitchen = 3, LivingRoom = 4,
  BathRoom = 5, Bedroom = 6, OutDoor = 7, Theme = 8,
};

// The sub-category buttons; each reads one or two lists of every data table.
enum class subCategoryName : int {
  None = -1, WallPaper = 1, FloorPaper = 2, ColorPaper = 3, GlitterPaper = 4,
  Bed = 10, Cupboard = 11, Light = 12, BedroomExtra = 13,
  Table = 20, Chair = 21, Shelf = 22, InteriorExtra = 23, Electronics = 24,
  Fridge = 30, Stove = 31, Utensils = 32, KitchenExtra = 33,
  BathTub = 40, Basin = 41, Toilet = 42, BathroomExtra = 43,
  FloorDecor = 50, WallDecor = 51, Window = 52,
  Toy = 60, Cloth = 61, Food = 70,
  OutDoorItem = 80, Plant = 81, Vehicle = 82, Animal = 83,
};

std::string ToString(CategoryName value);
bool TryParse(const std::string& text, CategoryName& out);
std::string ToString(subCategoryName value);
bool TryParse(const std::string& text, subCategoryName& out);
// The theme names run from None (-1) to Flower (51); a theme is found by
// comparing its name with a town's or a world's.
std::string ThemeName(int value);
int ThemeValue(const std::string& name);  // -2 when unknown

// A packaged object the palette offers.
struct IEntityContainer {
  std::string path;  // where the author found it; not read at run time
  std::string guid;  // the object's template
};

// A paper the palette offers: its sprite (empty keeps the template's own),
// the world it came with and its tint.
struct BgContainer {
  std::string spritePath;
  std::string spriteGuid;
  IslandNames worldName = IslandNames::None;
  engine::Color color = engine::Color::white();
};

class SceneCreatorPaletteData : public TableAssetWithPreBuild {
 public:
  // The plain white paper shown on a wall or floor whose record names none.
  static constexpr const char* whiteSpriteGuid = "62978a63f67afe34599dc6f6cdcab1e9";

  std::string name;
  IslandNames islandName = IslandNames::None;
  TownNames townName = TownNames::Corvel;
  std::string wallPaperTemplateGuid, floorPaperTemplateGuid, glitterPaperTemplateGuid, colorPaperTemplateGuid;
  // Paper lists ("flatPaperConatiners" keeps its authored spelling).
  std::map<std::string, std::vector<BgContainer>> paperLists;
  // Object lists by their table key ("bedContainers", ...; "allItemContainers"
  // is what a theme offers).
  std::map<std::string, std::vector<IEntityContainer>> objectLists;

  IslandNames IslandName() const { return islandName; }
  TownNames TownNames_() const { return townName; }
  // The list of that key, empty when the table has none.
  const std::vector<IEntityContainer>& Objects(const std::string& key) const;
  const std::vector<BgContainer>& Papers(const std::string& key) const;

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

class CreatorCategory : public TableAssetWithPreBuild {
 public:
  struct SubCategory {
    subCategoryName name = subCategoryName::None;
    std::shared_ptr<engine::Sprite> categoryIcon;
  };
  struct Category {
    CategoryName name = CategoryName::None;
    std::shared_ptr<engine::Sprite> categoryIcon;
    // The sub-category that opens with the category; changed as the child
    // chooses, kept while the table stays loaded.
    subCategoryName lastLoadedSubcategory = subCategoryName::None;
    std::vector<SubCategory> subCategory;
  };
  struct Themes {
    int name = -1;  // a ThemeNames value
    std::shared_ptr<engine::Sprite> categoryIcon;
    std::vector<std::shared_ptr<SceneCreatorPaletteData>> paletteData;
  };

  engine::Color selectedCategoryIconColor, defaultCategoryIconColor;
  engine::Color selectedCategoryColor, defaultCategoryColor;
  engine::Color selectedSubCategoryColor, defaultSubCategoryColor;
  std::shared_ptr<engine::Sprite> selectedCategoryImage, defaultCategoryImage;
  std::shared_ptr<engine::Sprite> selectedSubCategoryImage, defaultSubCategoryImage;
  std::vector<Category> Categories;
  std::vector<Themes> themes;

  // The first category of that name, or null (logged).
  Category* GetCategory(CategoryName name);
  // The first theme whose name equals the text, or null (logged).
  Themes* GetTheme(const std::string& themeName);

  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

// Registers the two tables' loaders.
void RegisterSceneCreatorTables();

}  // namespace Game::Creators