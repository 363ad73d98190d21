#include "hospital/HospitalRegistration.h"

#include "app/SceneBuilder.h"
#include "engine/scene/ComponentRegistry.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOMedicine.h"
#include "hospital/IObjectHolder.h"
#include "hospital/IOSalinePack.h"
#include "hospital/IOTooth.h"

namespace Game {

void RegisterHospitalComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<CharacterWeirdBehaviour>();
  engine::ComponentRegistry::Register<IOMedicine>();
  engine::ComponentRegistry::Register<IOTooth>();
  engine::ComponentRegistry::Register<IObjectHolder>();
  engine::ComponentRegistry::Register<IOSalinePack>();
  SceneBuilder::ClinicOpened = [] { CharacterWeirdBehaviour::SickenWaitingCharacters(); };
}

}  // namespace Game
