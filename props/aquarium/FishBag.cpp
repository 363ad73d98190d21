/*
 * Registers the fish tank and aquarium ids with the bag's release filter, plays an optional
 * pick-up sound, and binds the fish and the two sprite renderers that the fish machine paints when
 * it makes a bag.
 */
#include "props/aquarium/FishBag.h"

#include "foundation/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "props/aquarium/Fish.h"

namespace Game::inline Props {

void FishBag::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({Core::ID::FISHTANK, Core::ID::AQUARIUM});
}

void FishBag::OnSelected() {
  IOSimple::OnSelected();
  if (SoundManager* sounds = SoundManager::Instance(); sounds && !pickSound.empty()) sounds->PlayOneShot(pickSound, 1.0f);
}

void FishBag::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("fish", fish);
  f.ref("fishBody", fishBody);
  f.ref("fishTail", fishTail);
  f("pickSound", pickSound);
}

}  // namespace Game::Props
