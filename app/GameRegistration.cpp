/*
 * Gathers the registration functions of the game's modules behind one call, which main makes after
 * the engine has started and before it asks for the first scene, since scene files refer to these
 * types by name.
 */
#include "app/GameRegistration.h"

#include "foundation/assets/AssetRegistration.h"
#include "app/AppRegistration.h"
#include "characters/CharacterRegistration.h"
#include "core/CoreRegistration.h"
#include "hospital/HospitalRegistration.h"
#include "creators/character/CharacterCreatorRegistration.h"
#include "creators/object/ObjectCreatorRegistration.h"
#include "creators/play/PlayModeRegistration.h"
#include "creators/scene/SceneCreatorRegistration.h"
#include "objects/ObjectsRegistration.h"
#include "objects/SeatingRegistration.h"
#include "props/PropsRegistration.h"
#include "services/ServiceRegistration.h"
#include "tutorial/TutorialRegistration.h"

namespace game {

void RegisterGameComponents() {
  static bool done = false;
  if (done) return;
  // Set before the module calls, so the whole list runs once per process. The app and asset
  // functions also keep a flag of their own, so calling either of them directly does not register
  // its types twice.
  done = true;
  Core::RegisterCoreComponents();
  Game::RegisterAppComponents();
  Game::RegisterAssetComponents();
  Game::RegisterCharacterCreatorComponents();
  Game::RegisterObjectCreatorComponents();
  Game::RegisterSceneCreatorComponents();
  Game::RegisterPlayModeComponents();
  Game::RegisterCharacterComponents();
  Game::RegisterServiceComponents();
  Game::RegisterPropsComponents();
  Game::RegisterHospitalComponents();
  Game::RegisterObjectsComponents();
  Game::RegisterSeatingComponents();
  Game::RegisterTutorialComponents();
}

}  // namespace game
