/*
 * Tells the engine which character types exist, so that scenes and assets naming them can be
 * built. Components go through ComponentRegistry::Register, and table assets go through
 * TableAssetWithPreBuild::RegisterLoader. The one function here has to run before the first scene
 * or asset that uses these types is loaded. It keeps no state but a flag that makes repeated calls
 * harmless, and it reports nothing back to its caller.
 */
#include "characters/CharacterRegistration.h"

#include "characters/AnimationAssetManager.h"
#include "characters/AnimationContent.h"
#include "characters/AnimationDisplayThumbnail.h"
#include "characters/AnimationPalette.h"
#include "characters/AnimationThumbnail.h"
#include "characters/palette/CharacterContent.h"
#include "characters/palette/IOLift.h"
#include "characters/palette/MasterPalette.h"
#include "characters/palette/Portal.h"
#include "characters/palette/PortalButton.h"
#include "characters/BabyCharacter.h"
#include "characters/BabyCharacterHand.h"
#include "characters/BabyCharacterState.h"
#include "characters/BabyCharacterStateSleep.h"
#include "characters/BabyMouth.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/PalettePlaceHolder.h"
#include "characters/CharacterHead.h"
#include "characters/CharacterMouth.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/CharacterState.h"
#include "characters/CharacterStateSleep.h"
#include "characters/BodyPart.h"
#include "characters/LimbBodyPart.h"
#include "characters/PaletteToggleButton.h"
#include "characters/PlayCharacterAnimation.h"
#include "characters/CharacterThoughtBubble.h"
#include "characters/NewBornCharacter.h"
#include "characters/NewBornSleepState.h"
#include "characters/NewBornState.h"
#include "characters/PetBehaviour.h"
#include "characters/PetCharacterState.h"
#include "characters/IEPetRestSurface.h"
#include "characters/PetBeltMaker.h"
#include "characters/PetMouth.h"
#include "characters/wearables/wear/PetHeadWear.h"
#include "characters/wearables/wear/PetNeckWear.h"
#include "characters/wearables/wear/PetBodyWear.h"
#include "characters/wearables/wear/PetFootWear.h"
#include "characters/wearables/wear/PetShirtWear.h"
#include "characters/PregnantCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "characters/palette/CharacterPaletteData.h"
#include "engine/scene/ComponentRegistry.h"
#include "characters/wearables/wear/EyeLensWear.h"
#include "characters/wearables/wear/BandAid.h"
#include "characters/wearables/wear/GloveWear.h"
#include "characters/wearables/wear/IOPlaster.h"
#include "characters/wearables/skin/CharacterHair.h"
#include "characters/wearables/skin/IOWig.h"
#include "characters/wearables/wear/HeadWear.h"
#include "characters/wearables/wear/BabyFootWear.h"
#include "characters/wearables/wear/BabyHeadWear.h"
#include "characters/wearables/wear/NeckWear.h"
#include "characters/wearables/wear/NewBornHeadWear.h"
#include "characters/wearables/wear/IOPacifier.h"
#include "characters/wearables/wear/IOSalineBand.h"
#include "characters/wearables/wear/EyeWearAdvance.h"
#include "characters/wearables/wear/IOStethoscope.h"
#include "characters/wearables/wear/BabyBodyWear.h"
#include "characters/wearables/wear/BabyTowel.h"
#include "characters/wearables/wear/IOFloatingTube.h"
#include "characters/wearables/wear/IOTowel.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/FootWear.h"
#include "characters/wearables/wear/Mannequin.h"
#include "characters/wearables/wear/NewBornBabyWear.h"

namespace Game::inline Characters {

// A new character component needs its header included above and a line in here. Characters is an
// inline namespace, so callers can write Game::RegisterCharacterComponents without naming it.
void RegisterCharacterComponents() {
  // The flag lives as long as the program, so a second call returns before it registers anything
  // twice. It is a plain bool without a lock, so calls have to come from one thread.
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made again from within a registration would return at once.
  done = true;
  using engine::ComponentRegistry::Register;
  // Register gets the type and no other argument, so whatever the registry needs to know comes
  // from the type itself. Naming a type here also makes the program contain its code when nothing
  // but scene data refers to it.
  Register<CharacterBehaviour>();
  Register<BabyCharacter>();
  Register<NewBornCharacter>();
  Register<PetBehaviour>();
  // The general state is registered beside its special kinds, so an object can carry it directly.
  Register<CharacterState>();
  Register<BabyCharacterState>();
  Register<NewBornState>();
  Register<NewBornSleepState>();
  Register<BabyCharacterStateSleep>();
  Register<BabyCharacterHand>();
  Register<PetCharacterState>();
  Register<ThoughtBehaviour>();
  // Adults.
  Register<PregnantCharacter>();
  Register<CharacterStateSleep>();
  // CharacterPart, the shared base of such pieces, has no line in this list: its class carries no
  // ENGINE_COMPONENT.
  Register<CharacterHand>();
  // Its authored `data` field lists CharacterPaletteData assets, so this line and that type's
  // loader further down belong together.
  Register<CharacterPalette>();
  Register<AnimationPalette>();
  // The expression strip.
  Register<AnimationContent>();
  Register<AnimationDisplayThumbnail>();
  Register<AnimationThumbnail>();
  Register<PaletteToggleButton>();
  // A table asset, not a component on an object, which is why it gets a loader instead of a
  // Register line.
  TableAssetWithPreBuild::RegisterLoader<AnimationAssetManager>();
  // Travel between rooms.
  Register<Portal>();
  Register<PortalButton>();
  Register<IOLift>();
  // Animation: sway parts and animated surfaces.
  Register<BodyPart>();
  Register<LimbBodyPart>();
  Register<PlayCharacterAnimation>();
  // Thoughts.
  Register<CharacterThoughtBubble>();
  TableAssetWithPreBuild::RegisterLoader<ThoughtBubbleScriptable>();
  // Worn items.
  Register<HeadWear>();
  // EyeWear and MaskWear have no include under their own names; their declarations arrive through
  // one of the other headers, so removing an include that looks unneeded can break these lines.
  Register<EyeWear>();
  Register<EyeLensWear>();
  Register<MaskWear>();
  Register<IOPacifier>();
  Register<IOSalineBand>();
  Register<EyeWearAdvance>();
  Register<IOStethoscope>();
  Register<GloveWear>();
  Register<BandAid>();
  Register<IOPlaster>();
  // Wigs, neck wear and the small ones' hats and shoes.
  Register<IOWig>();
  Register<CharacterHair>();
  Register<NeckWear>();
  Register<BabyHeadWear>();
  Register<NewBornHeadWear>();
  Register<BabyFootWear>();

  // Head and mouth.
  Register<CharacterHead>();
  Register<CharacterMouth>();
  Register<BabyMouth>();
  // Clothes, shoes and the preview body garments show while held.
  Register<BodyWear>();
  // The small ones' garments are types of their own and need their own lines; registering BodyWear
  // does not cover them.
  Register<BabyBodyWear>();
  Register<BabyTowel>();
  Register<NewBornBabyWear>();
  Register<FootWear>();
  Register<Mannequin>();
  // The adult's towel and the swim ring.
  Register<IOTowel>();
  Register<IOFloatingTube>();

  // The palette's character database.
  TableAssetWithPreBuild::RegisterLoader<CharacterPaletteData>();
  // The palette strip.
  Register<BatchPaletteContent>();
  Register<Batch>();
  Register<PalettePlaceHolder>();
  // The master palette and its column of cards.
  Register<MasterPalette>();
  Register<CharacterContent>();

  // Pets' mouths, their hats and collars, the collar machine and the rest
  // counter.
  Register<PetMouth>();
  // Pet wear is listed type by type as well, apart from the human HeadWear, NeckWear, BodyWear and
  // FootWear above.
  Register<PetHeadWear>();
  Register<PetNeckWear>();
  Register<PetBodyWear>();
  Register<PetShirtWear>();
  Register<PetFootWear>();
  Register<PetBeltMaker>();
  Register<IEPetRestSurface>();
}

}  // namespace Game::Characters
