/*
 * Turns JSON into the two kinds of table the build palette uses: item tables with lists of objects
 * and papers, and the category table with its sub-categories and themes. Small readers at the top
 * cover missing or malformed values with a fallback, so one bad entry does not stop the rest of a
 * table from loading. Enum names and numbers are converted by lookup tables, which the JSON
 * readers and the palette's button names share. RegisterSceneCreatorTables makes both types known
 * to the asset system.
 */
#include "creators/scene/SceneCreatorPaletteData.h"

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Creators {

namespace {
// Pairs an enum's number with its authored name. The numbers have gaps, so the tables are searched
// instead of indexed.
struct Named {
  int value;
  const char* name;
};
constexpr std::array kCategories{Named{-1, "None"},     Named{1, "BGPaper"},  Named{2, "Decorative"},
                                 Named{3, "Kitchen"},   Named{4, "LivingRoom"}, Named{5, "BathRoom"},
                                 Named{6, "Bedroom"},   Named{7, "OutDoor"},  Named{8, "Theme"}};
constexpr std::array kSubCategories{
    Named{-1, "None"},          Named{1, "WallPaper"},     Named{2, "FloorPaper"},   Named{3, "ColorPaper"},
    Named{4, "GlitterPaper"},   Named{10, "Bed"},          Named{11, "Cupboard"},    Named{12, "Light"},
    Named{13, "BedroomExtra"},  Named{20, "Table"},        Named{21, "Chair"},       Named{22, "Shelf"},
    Named{23, "InteriorExtra"}, Named{24, "Electronics"},  Named{30, "Fridge"},      Named{31, "Stove"},
    Named{32, "Utensils"},      Named{33, "KitchenExtra"}, Named{40, "BathTub"},     Named{41, "Basin"},
    Named{42, "Toilet"},        Named{43, "BathroomExtra"}, Named{50, "FloorDecor"}, Named{51, "WallDecor"},
    Named{52, "Window"},        Named{60, "Toy"},          Named{61, "Cloth"},       Named{70, "Food"},
    Named{80, "OutDoorItem"},   Named{81, "Plant"},        Named{82, "Vehicle"},     Named{83, "Animal"}};
// Indexed by theme value plus one, because None is -1: Apartment is 0 and Flower, the last of the
// 53, is 51. A name inserted in the middle would shift the value of every theme after it.
constexpr std::array<const char*, 53> kThemes{
    "None", "Apartment", "FruitHome", "BirthdayParty", "Unicorn", "Princess", "Victorian", "Halloween", "School",
    "Garden", "FoodStall", "Clinic", "PoliceStation", "PreSchool", "Grocery", "Beach", "Camping", "SchoolTown",
    "Mansion", "GrandParents", "BlackWhiteHome01", "BlackWhiteHome02", "ModernHome01", "ModernHome02", "SnowWorld",
    "Apartment_01", "FruitHome_01", "BirthdayParty_01", "Halloween_01", "Victorian_01", "Unicorn_01", "Princess_01",
    "PreSchool_01", "FoodStall_01", "Clinic_01", "PoliceStation_01", "Grocery_01", "Garden_01", "Hotel", "Restaurant",
    "Farm", "Airplane", "Airport", "Apartment_02", "Pirate", "Candy", "PinkHome", "Glitter_01", "Glitter_02", "Dino",
    "IcePrincess", "Rainbow", "Flower"};

template <class E, size_t N>
std::string NameOf(const std::array<Named, N>& table, E value) {
  for (const Named& n : table)
    if (n.value == static_cast<int>(value)) return n.name;
  // A number without a name comes out as digits, so 9 as a category gives "9". Parse does not read
  // such text back.
  return std::to_string(static_cast<int>(value));
}
template <class E, size_t N>
bool Parse(const std::array<Named, N>& table, const std::string& text, E& out) {
  for (const Named& n : table)
    if (text == n.name) {
      out = static_cast<E>(n.value);
      return true;
    }
  return false;
}

// An enum authored by name or by number.
template <class E>
bool ReadEnum(const nlohmann::json& j, E& out) {
  if (j.is_number_integer()) {
    out = static_cast<E>(j.get<int>());
    return true;
  }
  return j.is_string() && TryParse(j.get<std::string>(), out);
}

std::string Text(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  // A missing key and a value that is not text both give an empty string, so callers need only one
  // test.
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::shared_ptr<engine::Sprite> SpriteAt(const nlohmann::json& node, const char* key) {
  const std::string path = Text(node, key);
  // No path means no sprite, which SetButtonLook takes as a sign to keep the current picture.
  return path.empty() ? nullptr : engine::Assets::Load<engine::Sprite>(path);
}

engine::Color ColorAt(const nlohmann::json& node, const char* key, engine::Color fallback) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  // The conversion throws on a value that is not a colour; catching it here limits the damage to
  // this one colour.
  try {
    return it->get<engine::Color>();
  } catch (const std::exception&) {
    return fallback;
  }
}

// Shared empty lists, so that Objects and Papers can return a reference even for a key the table
// does not have.
const std::vector<IEntityContainer> kNoObjects;
const std::vector<BgContainer> kNoPapers;
}  // namespace

std::string ToString(CategoryName value) { return NameOf(kCategories, value); }
bool TryParse(const std::string& text, CategoryName& out) { return Parse(kCategories, text, out); }
std::string ToString(subCategoryName value) { return NameOf(kSubCategories, value); }
bool TryParse(const std::string& text, subCategoryName& out) { return Parse(kSubCategories, text, out); }

std::string ThemeName(int value) {
  // Shifts the value to its index: -1 becomes 0, which is None. Values outside the list come back
  // as digits.
  const int i = value + 1;
  return i >= 0 && i < static_cast<int>(kThemes.size()) ? kThemes[static_cast<size_t>(i)] : std::to_string(value);
}

int ThemeValue(const std::string& name) {
  for (size_t i = 0; i < kThemes.size(); ++i)
    if (name == kThemes[i]) return static_cast<int>(i) - 1;
  // Unknown names give -2, as -1 already stands for None. CreatorCategory::FromJSON skips a theme
  // on any value below -1.
  return -2;
}

// --- the per-world table -------------------------------------------------------------

const std::vector<IEntityContainer>& SceneCreatorPaletteData::Objects(const std::string& key) const {
  // Looks the key up without adding it, so asking for a list that was never authored leaves the
  // table unchanged.
  auto it = objectLists.find(key);
  return it == objectLists.end() ? kNoObjects : it->second;
}

const std::vector<BgContainer>& SceneCreatorPaletteData::Papers(const std::string& key) const {
  auto it = paperLists.find(key);
  return it == paperLists.end() ? kNoPapers : it->second;
}

// Reads the fixed fields by name, then walks over all keys and sorts each array into papers or
// objects by its key. An unknown world or town is logged and leaves the field as it was, while the
// rest is still read.
void SceneCreatorPaletteData::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning("Build palette data " + source + " is not an object");
    return;
  }
  name = Text(node, "name");
  if (auto it = node.find("islandName"); it != node.end() && !ReadEnum(*it, islandName))
    engine::Log::Warning("Build palette data " + source + ": unknown world " + it->dump());
  if (auto it = node.find("townName"); it != node.end() && !ReadEnum(*it, townName))
    engine::Log::Warning("Build palette data " + source + ": unknown town " + it->dump());
  wallPaperTemplateGuid = Text(node, "wallPaperTemplateGuid");
  floorPaperTemplateGuid = Text(node, "floorPaperTemplateGuid");
  glitterPaperTemplateGuid = Text(node, "glitterPaperTemplateGuid");
  colorPaperTemplateGuid = Text(node, "colorPaperTemplateGuid");
  // Matched letter for letter, so these spellings have to stay in step with the data. The last one
  // does not end in "Containers" and would be missed by the ending test below.
  static constexpr const char* kPaperKeys[] = {"wallpaperContainers", "floorPaperContainers", "glitterPaperContainers",
                                               "flatPaperConatiners"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!it.value().is_array()) continue;
    const std::string& key = it.key();
    bool paper = false;
    for (const char* p : kPaperKeys) paper = paper || key == p;
    // Tested before the general ending, because the first three paper keys end in "Containers" too
    // and would otherwise land among the objects.
    if (paper) {
      auto& list = paperLists[key];
      for (const auto& e : it.value()) {
        if (!e.is_object()) continue;
        BgContainer c;
        c.spritePath = Text(e, "spritePath");
        c.spriteGuid = Text(e, "spriteGuid");
        // The result is not checked: an unknown world simply leaves the paper with its default.
        if (auto w = e.find("worldName"); w != e.end()) ReadEnum(*w, c.worldName);
        c.color = ColorAt(e, "color", engine::Color::white());
        list.push_back(std::move(c));
      }
    } else if (key.size() > 10 && key.compare(key.size() - 10, 10, "Containers") == 0) {
      // The full key, ending included, becomes the list's name, so Objects must be asked with the
      // same text. "bedContainers", for example, passes with 13 characters, while a bare
      // "Containers" does not, as something must stand before the ending.
      auto& list = objectLists[key];
      for (const auto& e : it.value()) {
        IEntityContainer c;
        // An entry may be just a GUID or an object with path and GUID. Without a GUID it is
        // dropped, even if it has a path.
        if (e.is_string()) c.guid = e.get<std::string>();
        else if (e.is_object()) c = {Text(e, "path"), Text(e, "guid")};
        if (!c.guid.empty()) list.push_back(std::move(c));
      }
    }
  }
}

// --- categories ------------------------------------------------------------------------

CreatorCategory::Category* CreatorCategory::GetCategory(CategoryName n) {
  for (Category& c : Categories)
    if (c.name == n) return &c;
  engine::Log::Error("The build palette has no category " + ToString(n));
  return nullptr;
}

CreatorCategory::Themes* CreatorCategory::GetTheme(const std::string& themeName) {
  for (Themes& t : themes)
    if (ThemeName(t.name) == themeName) return &t;
  engine::Log::Error("The build palette has no theme " + themeName);
  return nullptr;
}

// Rebuilds the category and theme lists from the JSON in authored order, which is also the order
// of the buttons. Missing colours become white and missing pictures stay null.
void CreatorCategory::FromJSON(const nlohmann::json& node, const std::string& source) {
  if (!node.is_object()) {
    engine::Log::Warning("Build palette categories " + source + " are not an object");
    return;
  }
  selectedCategoryIconColor = ColorAt(node, "selectedCategoryIconColor", engine::Color::white());
  defaultCategoryIconColor = ColorAt(node, "defaultCategoryIconColor", engine::Color::white());
  selectedCategoryColor = ColorAt(node, "selectedCategoryColor", engine::Color::white());
  defaultCategoryColor = ColorAt(node, "defaultCategoryColor", engine::Color::white());
  selectedSubCategoryColor = ColorAt(node, "selectedSubCategoryColor", engine::Color::white());
  defaultSubCategoryColor = ColorAt(node, "defaultSubCategoryColor", engine::Color::white());
  selectedCategoryImage = SpriteAt(node, "selectedCategoryImage");
  defaultCategoryImage = SpriteAt(node, "defaultCategoryImage");
  selectedSubCategoryImage = SpriteAt(node, "selectedSubCategoryImage");
  defaultSubCategoryImage = SpriteAt(node, "defaultSubCategoryImage");
  Categories.clear();
  if (auto it = node.find("Categories"); it != node.end() && it->is_array())
    for (const auto& e : *it) {
      if (!e.is_object()) continue;
      Category c;
      // A category is nothing without its name, so it is skipped with a warning, along with its
      // sub-categories.
      if (auto n = e.find("name"); n == e.end() || !ReadEnum(*n, c.name)) {
        engine::Log::Warning("Build palette categories " + source + ": a category without a known name was skipped");
        continue;
      }
      c.categoryIcon = SpriteAt(e, "categoryIcon");
      // Optional: if it is missing or unknown, the default stays and LoadSubCategory opens the
      // first sub-category on offer.
      if (auto l = e.find("lastLoadedSubcategory"); l != e.end()) ReadEnum(*l, c.lastLoadedSubcategory);
      if (auto s = e.find("subCategory"); s != e.end() && s->is_array())
        for (const auto& se : *s) {
          SubCategory sub;
          // Sub-categories without a known name are left out silently; their neighbours are still
          // read.
          if (!se.is_object() || !se.contains("name") || !ReadEnum(se["name"], sub.name)) continue;
          sub.categoryIcon = SpriteAt(se, "categoryIcon");
          c.subCategory.push_back(std::move(sub));
        }
      Categories.push_back(std::move(c));
    }
  themes.clear();
  if (auto it = node.find("themes"); it != node.end() && it->is_array())
    for (const auto& e : *it) {
      if (!e.is_object()) continue;
      Themes t;
      t.name = ThemeValue(Text(e, "name"));
      if (t.name < -1) {
        engine::Log::Warning("Build palette categories " + source + ": unknown theme " + Text(e, "name"));
        continue;
      }
      t.categoryIcon = SpriteAt(e, "categoryIcon");
      if (auto p = e.find("paletteData"); p != e.end() && p->is_array())
        for (const auto& key : *p)
          if (key.is_string())
            if (auto data = engine::Assets::Load<SceneCreatorPaletteData>(key.get<std::string>()))
              t.paletteData.push_back(std::move(data));
      themes.push_back(std::move(t));
    }
}

// Both types need a loader: reading the category table in turn loads the item tables that its
// themes name.
void RegisterSceneCreatorTables() {
  TableAssetWithPreBuild::RegisterLoader<SceneCreatorPaletteData>();
  TableAssetWithPreBuild::RegisterLoader<CreatorCategory>();
}

}  // namespace Game::Creators
