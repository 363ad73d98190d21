#include "creators/character/CharacterCreatorRegistration.h"

#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "creators/character/IMannequin.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game {

void RegisterCharacterCreatorComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<CharacterCreatorInteractiveSystem>();
  Register<CharacterMannequin>();
  Register<BabyMannequin>();
  Register<NewBornMannequin>();
  Register<PetMannequin>();
  Register<AnimalMannequin>();
  Register<AnimalNewBornMannequin>();
}

}  // namespace Game
