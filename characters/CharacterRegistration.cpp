#include "characters/CharacterRegistration.h"

#include "characters/AnimationPalette.h"
#include "characters/BabyCharacter.h"
#include "characters/BabyCharacterState.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "characters/CharacterState.h"
#include "characters/NewBornCharacter.h"
#include "characters/NewBornState.h"
#include "characters/PetBehaviour.h"
#include "characters/PetCharacterState.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game {

void RegisterCharacterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<CharacterBehaviour>();
  Register<BabyCharacter>();
  Register<NewBornCharacter>();
  Register<PetBehaviour>();
  Register<CharacterState>();
  Register<BabyCharacterState>();
  Register<NewBornState>();
  Register<PetCharacterState>();
  Register<ThoughtBehaviour>();
  Register<CharacterHand>();
  Register<CharacterPalette>();
  Register<AnimationPalette>();
  // The palette strip.
  Register<BatchPaletteContent>();
  Register<Batch>();
  Register<PalettePlaceHolder>();
}

}  // namespace Game
