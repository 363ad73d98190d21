/*
 * Makes the object creator's table assets and component types known to the engine, so that data
 * naming them can be loaded. Its one function first registers loaders for the three catalogue
 * tables and then the components. It has to run before the first creator scene, prefab or table is
 * loaded.
 */
#include "creators/object/ObjectCreatorRegistration.h"

#include "creators/object/ClothCreatorObject.h"
#include "creators/object/CustomDressItemDisplay.h"
#include "creators/object/CustomHatItemDisplay.h"
#include "creators/object/DraggablePatternItem.h"
#include "creators/object/DraggableCreatorItem.h"
#include "creators/object/EntityCreatorAssetData.h"
#include "creators/object/EntityCreatorAssetManager.h"
#include "creators/object/EntityDisplayStand.h"
#include "creators/object/HandleCreatorEntityFromLevelSelectScene.h"
#include "creators/object/HatCreatorObject.h"
#include "creators/object/LoadAndDisplayObjectCreator.h"
#include "creators/object/ObjectCreator.h"
#include "creators/object/ObjectCreatorCategoryUI.h"
#include "creators/object/ObjectCreatorCells.h"
#include "creators/object/ObjectCreatorDataSources.h"
#include "creators/object/ObjectCreatorInteractiveSystem.h"
#include "creators/object/ObjectCreatorSlotCell.h"
#include "creators/object/ObjectCreatorSwipeHandler.h"
#include "creators/object/ObjectSlot.h"
#include "creators/object/PearlHolder.h"
#include "creators/object/Sticker.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::inline Creators {

void RegisterObjectCreatorComponents() {
  // The flag outlives the call, so a second or later call returns at once and each type is
  // registered a single time, however many callers there are.
  static bool done = false;
  if (done) return;
  done = true;
  // Tables go through their own loader registry, keyed by asset type, and not through
  // ComponentRegistry like the types below.
  TableAssetWithPreBuild::RegisterLoader<ClothAssetData>();
  TableAssetWithPreBuild::RegisterLoader<HatAssetData>();
  TableAssetWithPreBuild::RegisterLoader<EntityAssetManager>();
  using engine::ComponentRegistry::Register;
  Register<ObjectCreatorInteractiveSystem>();
  Register<ObjectCreator>();
  Register<EntityDisplayStand>();
  Register<RecyclableEntityCategoryDataSource>();
  Register<EntityCategoryCell>();
  Register<EntityItemCell>();
  Register<DragSpawnerEntityCell>();
  Register<ClothCreatorObject>();
  Register<HatCreatorObject>();
  Register<DraggableCreatorItem>();
  Register<LoadAndDisplayObjectCreator>();
  Register<ObjectCreatorPaletteButton>();
  Register<CustomDressItemDisplay>();
  Register<CustomHatItemDisplay>();
  Register<Sticker>();
  Register<DraggablePatternItem>();
  Register<PearlHolder>();
  Register<HandleCreatorEntityFromLevelSelectScene>();
  Register<ObjectSlot>();
  Register<ObjectCreatorSlotCell>();
  // This type has no header of its own; it is declared in ObjectCreatorSwipeHandler.h with the
  // sheet that uses it.
  Register<CreatorDisplayItem>();
  Register<ObjectCreatorSwipeHandler>();
  Register<ObjectCreatorCategoryUI>();
}

}  // namespace Game::Creators
