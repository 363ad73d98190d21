#include "hospital/HospitalRegistration.h"

#include "app/SceneBuilder.h"
#include "engine/scene/ComponentRegistry.h"
#include "hospital/CharacterWeirdBehaviour.h"

namespace Game {

void RegisterHospitalComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<CharacterWeirdBehaviour>();
  SceneBuilder::ClinicOpened = [] { CharacterWeirdBehaviour::SickenWaitingCharacters(); };
}

}  // namespace Game
