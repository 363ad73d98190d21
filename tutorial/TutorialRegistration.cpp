/*
 * Adds the tutorial's component types to the engine's component registry through one function that
 * may be called repeatedly.
 */
#include "tutorial/TutorialRegistration.h"

#include "tutorial/IOTutorialBgPaper.h"
#include "tutorial/IOTutorialSimple.h"
#include "tutorial/IOTutorialWrapper.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialCharacterPalette.h"
#include "tutorial/TutorialCompletePanel.h"
#include "tutorial/TutorialCreatorContent.h"
#include "tutorial/TutorialCreatorPalette.h"
#include "tutorial/TutorialSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::inline Tutorial {

void RegisterTutorialComponents() {
  static bool done = false;
  if (done) return;
  // Set before the first Register call, so a repeated or nested call returns above and this
  // function registers no type twice. A new tutorial component needs its own line below.
  done = true;
  using engine::ComponentRegistry::Register;
  Register<TutorialSystem>();
  Register<TutorialCreatorPalette>();
  Register<TutorialCreatorContent>();
  Register<TutorialCharacterPalette>();
  Register<IOTutorialWrapper>();
  Register<IOTutorialTableWrapper>();
  Register<IOTutorialChairWrapper>();
  Register<IOTutorialBgPaper>();
  Register<IOTutorialSimple>();
  Register<TutorialCharacter>();
  Register<TutorialCompletePanel>();
}

}  // namespace Game::Tutorial
