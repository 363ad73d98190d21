#include "hospital/HospitalRegistration.h"

#include "app/SceneBuilder.h"
#include "engine/scene/ComponentRegistry.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOMedicine.h"
#include "hospital/IObjectHolder.h"
#include "hospital/IOSalinePack.h"
#include "hospital/IEPoopArea.h"
#include "hospital/IOPoop.h"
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
  // Pets' poop and where they do it.
  engine::ComponentRegistry::Register<IOPoop>();
  engine::ComponentRegistry::Register<IEPoopArea>();
  SceneBuilder::ClinicOpened = [] { CharacterWeirdBehaviour::SickenWaitingCharacters(); };
}

}  // namespace Game
