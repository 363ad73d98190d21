/*
 * Accepts only pets, keeping their x and y and setting their depth from the area: at z 5 the pet
 * stands at 4.
 */
#include "hospital/IEPoopArea.h"

#include "core/IObject.h"

namespace Game::inline Hospital {

void IEPoopArea::Init() { id = Core::ID::POOPAREA; }

bool IEPoopArea::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->id != Core::ID::PETCHARACTER) return false;
  const engine::Vector3 p = interactee->Position();
  interactee->SetPosition({p.x, p.y, transform()->position().z - kPetDepth});
  return true;
}

}  // namespace Game::Hospital
