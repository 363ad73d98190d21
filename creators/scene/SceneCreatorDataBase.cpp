/*
 * Turns a palette choice into wrappers in two steps: collect the containers from the data tables,
 * then give each one a wrapper and a column anchor. GetWrappers asks ListsOf for the list keys and
 * IsPaper for the kind of container, while GetThemedWrappers goes straight to a theme's own
 * tables. Nothing is shown yet, as a thumbnail appears only when a wrapper's LoadAsync runs. The
 * returned list owns its wrappers, so dropping it also destroys their thumbnails.
 */
#include "creators/scene/SceneCreatorDataBase.h"

#include "foundation/assets/AssetLoader.h"
#include "creators/scene/CreatorContent.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/PaletteWrapper.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "engine/core/SceneObject.h"

namespace Game::inline Creators {

// The strings are keys handed to Papers or Objects as they stand, so a spelling such as
// "flatPaperConatiners" must not be tidied here alone. One list may serve several sub-categories:
// "shelfContainers" appears under both Cupboard and Shelf.
std::vector<std::string> SceneCreatorDataBase::ListsOf(subCategoryName name) {
  using S = subCategoryName;
  switch (name) {
    case S::WallPaper: return {"wallpaperContainers"};
    case S::FloorPaper: return {"floorPaperContainers"};
    case S::ColorPaper: return {"flatPaperConatiners"};
    case S::GlitterPaper: return {"glitterPaperContainers"};
    case S::Bed: return {"bedContainers"};
    case S::Cupboard: return {"shelfContainers", "cupboardContainers"};
    case S::Light: return {"lightContainers"};
    case S::BedroomExtra: return {"wallDecorContainers", "floorDecorContainers"};
    case S::Table: return {"tableContainers"};
    case S::Chair: return {"chairContainers"};
    case S::Shelf: return {"shelfContainers"};
    case S::InteriorExtra: return {"interiorExtraContainers"};
    case S::Electronics: return {"electronicContainers"};
    case S::Fridge: return {"fridgeContainers"};
    case S::Stove: return {"stoveContainers"};
    case S::Utensils: return {"crockeryContainers", "kitchenExtraContainers"};
    case S::KitchenExtra: return {"kitchenExtraContainers"};
    case S::BathTub: return {"bathTubContainers"};
    case S::Basin: return {"basinContainers"};
    case S::Toilet: return {"toiletContainers"};
    case S::BathroomExtra: return {"bathroomExtraContainers"};
    case S::FloorDecor: return {"floorDecorContainers", "interiorExtraContainers"};
    case S::WallDecor: return {"wallDecorContainers"};
    case S::Window: return {"windowContainers"};
    case S::Toy: return {"toyContainers"};
    case S::Cloth: return {"clothContainers"};
    case S::Food: return {"foodContainers"};
    case S::OutDoorItem: return {"outdoorItemContainers"};
    case S::Plant: return {"plantContainers"};
    case S::Vehicle: return {"vehicleContainers"};
    case S::Animal: return {"animalContainers"};
    default: return {};
  }
}

// Goes by the enum's numeric value, 1 to 4 inclusive, so renumbering subCategoryName would send
// GetWrappers down the wrong branch.
bool SceneCreatorDataBase::IsPaper(subCategoryName name) {
  const int v = static_cast<int>(name);
  return v >= 1 && v <= 4;
}

WrapperList SceneCreatorDataBase::GetWrappers(subCategoryName name) {
  const auto& data = sceneCreatorPalette->sceneCreatorPaletteData;
  const std::vector<std::string> lists = ListsOf(name);
  // Besides saving work, this guards data.front() below, which needs at least one table.
  if (lists.empty() || data.empty()) return {};
  if (IsPaper(name)) {
    std::vector<BgContainer> papers;
    for (const auto& d : data)
      for (const std::string& key : lists)
        for (const BgContainer& c : d->Papers(key)) papers.push_back(c);
    // The templates come from the first table; glitter papers use the floor's.
    const SceneCreatorPaletteData& first = *data.front();
    const std::string tpl = name == subCategoryName::WallPaper    ? first.wallPaperTemplateGuid
                            : name == subCategoryName::ColorPaper ? first.colorPaperTemplateGuid
                                                                  : first.floorPaperTemplateGuid;
    return GenerateWrappers(papers, tpl);
  }
  std::vector<IEntityContainer> objects;
  // Tables are the outer loop: for Utensils, the first table gives its crockery and then its
  // kitchen extras before the second table gives anything. Repeated items are kept.
  for (const auto& d : data)
    for (const std::string& key : lists)
      for (const IEntityContainer& c : d->Objects(key)) objects.push_back(c);
  return GenerateWrappers(objects);
}

WrapperList SceneCreatorDataBase::GetThemedWrappers(const CreatorCategory::Themes& theme) {
  std::vector<IEntityContainer> objects;
  for (const auto& d : theme.paletteData)
    if (d)
      for (const IEntityContainer& c : d->Objects("allItemContainers")) objects.push_back(c);
  return GenerateWrappers(objects);
}

WrapperList SceneCreatorDataBase::GenerateWrappers(const std::vector<IEntityContainer>& containers) {
  WrapperList out;
  const auto& anchors = sceneCreatorPalette->ChildContents;
  CreatorContent* content = sceneCreatorPalette->content.get();
  for (size_t i = 0; i < containers.size(); ++i) {
    // Deals items out over three columns in turn: item 4 goes to anchor 1. The second modulo keeps
    // the index valid with fewer anchors, so with two of them item 2 goes to anchor 0. Without
    // anchors the wrapper gets null, and its LoadAsync reports failure.
    engine::Transform* anchor = anchors.empty() ? nullptr : anchors[i % 3 % anchors.size()].get();
    out.push_back(std::make_unique<EntityPaletteWrapper>(content, anchor, containers[i]));
  }
  return out;
}

WrapperList SceneCreatorDataBase::GenerateWrappers(const std::vector<BgContainer>& containers,
                                                   const std::string& templateGuid) {
  WrapperList out;
  IOCustomBgPaper* tpl = templateGuid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<IOCustomBgPaper>(templateGuid);
  // The wrappers share this one template to copy from, so without it the list stays empty.
  if (!tpl) return out;
  const bool colour = tpl->bgPaperType == IOCustomBgPaper::BgPaperType::ColorPaper;
  const auto& anchors = colour ? sceneCreatorPalette->colorChildContents : sceneCreatorPalette->ChildContents;
  // Colour papers have their own anchors and six columns: item 10 goes to column 4 there, but to
  // column 1 in the three-column grid.
  const size_t columns = colour ? 6 : 3;
  CreatorContent* content = sceneCreatorPalette->content.get();
  for (size_t i = 0; i < containers.size(); ++i) {
    engine::Transform* anchor = anchors.empty() ? nullptr : anchors[i % columns % anchors.size()].get();
    out.push_back(std::make_unique<BgPaletteWrapper>(content, anchor, containers[i], tpl));
  }
  return out;
}

}  // namespace Game::Creators
