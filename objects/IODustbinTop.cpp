/*
 * Sets up a lid that may be dropped on a dustbin and plays its sound, which the bin asks for when
 * the lid goes on or comes off; with no room or audio it is silent.
 */
#include "objects/IODustbinTop.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

void IODustbinTop::Init() {
  IOSimple::Init();
  id = Core::ID::DUSTBIN_TOP;
  onReleaseFilter.AddInteractors({Core::ID::DUSTBIN});
}

void IODustbinTop::PlayLidSound() {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(dustbinLidSound, 1.0f);
}

void IODustbinTop::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("dustbinLidSound", dustbinLidSound);
}

}  // namespace Game::Objects
