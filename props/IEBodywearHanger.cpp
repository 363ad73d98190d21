/*
 * Answers the shared hanger's hooks by casting the object to a garment and letting the garment
 * change its own look.
 */
#include "props/IEBodywearHanger.h"

#include "characters/wearables/wear/BodyWear.h"

namespace Game::inline Props {

// The id is read before the cast is tested, so the object must not be null.
bool IEBodywearHanger::Accepts(Core::IObject* o) const {
  auto* garment = dynamic_cast<BodyWear*>(o);
  return o->id == Core::ID::BODY_WEAR && garment && !garment->IsChildStackPresent();
}

void IEBodywearHanger::OnHang(Core::IObject* held) {
  if (auto* garment = dynamic_cast<BodyWear*>(held)) {
    garment->SetMannequin();
    garment->HangBodyWear();
  }
}

void IEBodywearHanger::OnTaken(Core::IObject* held) {
  if (auto* garment = dynamic_cast<BodyWear*>(held)) garment->RemoveFromHanger();
}

}  // namespace Game::Props
