/*
 * Makes the character creator's classes known to the engine: sixteen component types go to the
 * component registry, and two asset types go to the loader of table assets. The whole list runs
 * inside one function, guarded by a flag, so callers may invoke it more than once without
 * registering twice.
 */
#include "creators/character/CharacterCreatorRegistration.h"

#include "foundation/assets/TableAssetWithPreBuild.h"
#include "creators/character/CCAssetManagerBase.h"
#include "creators/character/CharacterAssetDataBase.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "creators/character/CharacterMannequin.h"
#include "creators/character/CreatorCells.h"
#include "creators/character/CreatorDataSources.h"
#include "creators/character/IMannequin.h"
#include "creators/character/AnimalMannequin.h"
#include "creators/character/AnimalNewBornMannequin.h"
#include "creators/character/BabyMannequin.h"
#include "creators/character/NewBornMannequin.h"
#include "creators/character/PetMannequin.h"
#include "creators/character/RecyclingList.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::inline Creators {

void RegisterCharacterCreatorComponents() {
  // Set before the first Register call rather than after the last, so a repeated call returns at
  // once.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<CharacterCreatorInteractiveSystem>();
  Register<CharacterCreator>();
  Register<RecyclingList>();
  Register<RecyclableCCCategoryDataSource>();
  Register<CharacterSlotCell>();
  Register<CCItemCell>();
  Register<CharacterTypeItemCell>();
  Register<CCCategoryCell>();
  Register<SubCategoryCell>();
  Register<CharacterCreatorType>();
  Register<CharacterMannequin>();
  Register<BabyMannequin>();
  Register<NewBornMannequin>();
  Register<PetMannequin>();
  Register<AnimalMannequin>();
  Register<AnimalNewBornMannequin>();
  // These two go to the table asset loader and not to the component registry, so a new component
  // belongs in the list above and a new table type here.
  TableAssetWithPreBuild::RegisterLoader<CharacterAssetData>();
  TableAssetWithPreBuild::RegisterLoader<CharacterAssetManager>();
}

}  // namespace Game::Creators
