/*
 * Reacts to a character placed in the area by asking the controller to check for a dance and
 * switching on a lamp. Both links are optional and independent.
 */
#include "props/music/IEDanceArea.h"

#include "characters/CharacterBehaviour.h"
#include "core/IObject.h"
#include "engine/scene/Fields.h"
#include "objects/IOLightTap.h"
#include "props/music/IOMusicDanceController.h"

namespace Game::inline Props {

void IEDanceArea::Init() { id = Core::ID::DANCEAREA; }

bool IEDanceArea::OnHandleInteractee(Core::IObject* interactee) {
  // Something whose bottom is lower than the area's is turned away.
  if (!interactee || interactee->Bottom() < Bottom()) return false;
  auto* adult = dynamic_cast<CharacterBehaviour*>(interactee);
  if (!adult) return false;
  if (IOMusicDanceController* c = danceController.get()) c->CheckPlayCharacterAnimation(adult);
  if (IOLightTap* lamp = lightTap.get()) lamp->SetLightOn();
  // The result is false even after a character has been handled.
  return false;
}

void IEDanceArea::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f.ref("danceController", danceController);
  f.ref("lightTap", lightTap);
}

}  // namespace Game::Props
